// A handle to one of the audio sources of an object (an object may carry
// several), by its place among them. It reads as none once the object is
// destroyed.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object_ref.h"

namespace engine {

class AudioSourceRef {
public:
    AudioSourceRef() = default;
    AudioSourceRef(ObjectRef object, std::size_t index) : object_(object), index_(index) {}

    AudioSource* get() const {
        SceneObject* object = object_.get();
        if (!object) return nullptr;
        std::size_t seen = 0;
        for (const auto& component : object->components())
            if (auto* source = dynamic_cast<AudioSource*>(component.get()); source && seen++ == index_) return source;
        return nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

    // Every audio source on `object`, in the order they were attached.
    static std::vector<AudioSourceRef> allOn(const SceneObject& object) {
        std::vector<AudioSourceRef> refs;
        const std::size_t count = object.getComponents<AudioSource>().size();
        for (std::size_t i = 0; i < count; ++i) refs.emplace_back(object.ref(), i);
        return refs;
    }

private:
    ObjectRef object_;
    std::size_t index_ = 0;
};

}  // namespace engine
