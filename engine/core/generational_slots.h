// Reused slots with a generation each, behind the engine's handles (scene
// objects, adverts): a handle is a slot index and the generation the slot
// had when its value was made. Freeing a slot moves its generation on, so
// an old handle finds nothing, even once the slot holds something new.
//
// `Holder` is what a slot keeps: std::optional<T>, or std::unique_ptr<T>
// where a value must keep its address as slots are added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class Holder>
class GenerationalSlots {
public:
    // What get() hands out. Through a unique_ptr the value stays mutable
    // even from a const table, as the world hands out its objects.
    using Pointer = decltype(&*std::declval<const Holder&>());

    // An empty slot to fill, the one freed last first.
    std::uint32_t acquire() {
        if (free_.empty()) {
            slots_.emplace_back();
            return static_cast<std::uint32_t>(slots_.size() - 1);
        }
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }

    // Empties the slot (the value goes first, while its handle still
    // matches) and moves its generation on, past 0: that is the none handle.
    void release(std::size_t index) {
        Slot& slot = slots_[index];
        slot.held.reset();
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(static_cast<std::uint32_t>(index));
    }

    // The value the handle names; nullptr when it is none, stale or empty.
    template <class Handle>
    Pointer get(const Handle& handle) const {
        if (handle.isNone() || handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation && slot.held ? &*slot.held : nullptr;
    }

    // The handle of what the slot holds now.
    template <class Handle>
    Handle handleOf(std::size_t index) const {
        return {static_cast<std::uint32_t>(index), slots_[index].generation};
    }

    // Every slot, empty or not, by index.
    std::size_t size() const { return slots_.size(); }
    Holder& operator[](std::size_t index) { return slots_[index].held; }
    const Holder& operator[](std::size_t index) const { return slots_[index].held; }

private:
    struct Slot {
        Holder held;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
