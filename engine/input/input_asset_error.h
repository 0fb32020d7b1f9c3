// A broken action asset text: where in it (a JSON path) and what is wrong,
// as one message ("PlayerControll: /maps/0/bindings/2/path: <Keyboard> has
// no control \"upArow\""). It is a content error, so tools report it as one.
#pragma once

#include <string>

#include "engine/content/content_error.h"

namespace engine {

class InputAssetError : public ContentError {
public:
    using ContentError::ContentError;
};

}  // namespace engine
