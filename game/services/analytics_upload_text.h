// The privacy page's line about the analytics upload, in the device
// language: that nothing is sent (the default), or, when the program was
// given an address, what each line holds and where it goes.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/class_builder.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

// The line for an upload to `url` ("" for none).
std::string analyticsUploadLine(std::string_view url, engine::Language language);

class AnalyticsUploadText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AnalyticsUploadText>& d);

    engine::ComponentRef<engine::UiText> UploadT;  // placed in the scene

    void onSceneStart() override;
};

}  // namespace game
