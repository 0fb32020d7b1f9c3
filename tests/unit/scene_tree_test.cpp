// The scene tree stays a tree: an object never becomes the child of itself
// or of anything below it, and the world's structure check finds nothing
// wrong as objects are destroyed, kept alive and replaced by a new scene.
#include <gtest/gtest.h>

#include "tests/support/test_components.h"

namespace {

using testing_support::TestWorld;

TEST(SceneTree, AnObjectIsNeverMadeTheChildOfItselfOrOfItsDescendant) {
    TestWorld world;
    engine::SceneObject& a = world->createObject("A");
    engine::SceneObject& b = world->createObject("B", &a);
    engine::SceneObject& c = world->createObject("C", &b);
    a.transform().setLocalPosition({1, 0, 0});
    for (engine::SceneObject* below : {&a, &b, &c}) {
#ifdef NDEBUG
        a.setParent(below);  // refused, with a line for the developer
        EXPECT_EQ(a.parent(), nullptr) << below->name();
        EXPECT_TRUE(world->log().contains("setParent refused: \"" + below->name() + "\" is \"A\" or lies below it"));
#else
        EXPECT_DEATH(a.setParent(below), "lies below it") << below->name();
#endif
    }
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(c.transform().position(), engine::Vec3(1, 0, 0)) << "the tree is walked to its top and ends";
    EXPECT_TRUE(a.holds(c));
    EXPECT_FALSE(c.holds(a));

    c.setParent(&a);  // moving an object up, or across, is fine
    b.setParent(&c);
    EXPECT_EQ(b.parent(), &c);
    EXPECT_EQ(world->structureProblems(), std::vector<std::string>{});
}

TEST(SceneTree, TheStructureHoldsAsObjectsComeAndGo) {
    TestWorld world;
    world->loadScene("Order");
    world->runSceneStarts();
    auto expectSound = [&](const char* after) {
        EXPECT_EQ(world->structureProblems(), std::vector<std::string>{}) << after;
    };
    expectSound("loading");
    world->destroy(*world->find("Second"));  // a parent with a child
    engine::SceneObject& extra = world->createObject("Extra", world->find("First"));
    extra.addComponent<testing_support::Recorder>("extra");
    world.tick();
    expectSound("destroying a parent with its child");
    EXPECT_EQ(world->findIncludingHidden("Child"), nullptr);
    world->keepAlive(extra);
    world->destroy(*world->find("First"));
    world.tick();
    expectSound("keeping a child alive and destroying its old parent");
    EXPECT_NE(world->find("Extra"), nullptr);
    world->loadScene("Other");
    world.tick();
    expectSound("a new scene");
    EXPECT_NE(world->find("Extra"), nullptr) << "the kept-alive object stays";
}

}  // namespace
