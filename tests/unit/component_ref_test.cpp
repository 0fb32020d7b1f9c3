// A component reference names one component: of two of a type on one
// object it reads the one it was made from, and once the object is
// destroyed it reads as none, even when a new object takes the old slot.
#include <gtest/gtest.h>

#include "engine/scene/object_ref.h"
#include "tests/support/test_components.h"

namespace {

using testing_support::Linker;
using testing_support::Recorder;
using testing_support::TestWorld;
using RecorderRef = engine::ComponentRef<Recorder>;

TEST(ComponentRef, NamesTheComponentItWasMadeFromAmongOthersOfItsType) {
    TestWorld world;
    engine::SceneObject& object = world->createObject("Pair");
    object.addComponent<Linker>();  // another class first, so places and type counts differ
    Recorder& first = object.addComponent<Recorder>("first");
    Recorder& second = object.addComponent<testing_support::EarlyRecorder>("second");

    const RecorderRef toFirst(&first);
    const RecorderRef toSecond(&second);
    EXPECT_EQ(toFirst.get(), &first);
    EXPECT_EQ(toSecond.get(), &second);
    EXPECT_EQ(toSecond->label, "second");

    const std::vector<RecorderRef> all = RecorderRef::allOn(object);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get(), &first);
    EXPECT_EQ(all[1].get(), &second);

    // Adding more components later leaves the references where they were.
    Recorder& third = object.addComponent<Recorder>("third");
    EXPECT_EQ(toSecond.get(), &second);
    EXPECT_EQ(RecorderRef(&third).get(), &third);
}

TEST(ComponentRef, ReadsAsNoneOnceItsObjectIsDestroyed) {
    TestWorld world;
    engine::SceneObject& object = world->createObject("Gone");
    object.addComponent<Recorder>("a");
    const RecorderRef ref(&object.addComponent<Recorder>("b"));
    const RecorderRef none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
    ASSERT_TRUE(ref);

    world->destroy(object);
    world.tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);

    // New objects, one of which may reuse the freed slot, are not read through it.
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& fresh = world->createObject("Fresh");
        fresh.addComponent<Recorder>("x");
        fresh.addComponent<Recorder>("y");
    }
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
