// Path queries on the navigation mesh built from a scene's scenery: paths
// bend around solid static colliders and keep an agent's radius away from
// them; triggers, hidden objects, disabled colliders and agents are not
// scenery; a surface limits the mesh to its part of the scene.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/internal/nav_mesh_surface.h"
#include "tests/unit/navigation_field.h"

namespace {

using engine::Vec3;
using navigation_test::flatDistance;
using navigation_test::Footprint;
using navigation_test::NavField;

// Places colliders in a NavField, asks its navigation system for a path and judges the corners
// that come back. An empty list means no path, two corners a straight line, and more than two a
// way that bends. The mesh is built when first needed and then kept, so scenery has to be placed
// before the first query, or be followed by rebuild() or a new scene. pathLength and crosses walk
// the corners pairwise and see only the ground plane, so climbing adds nothing to a length.
float pathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += flatDistance(corners[i - 1], corners[i]);
    return length;
}

// Whether any point along the path comes within `margin` of the footprint.
bool crosses(const std::vector<Vec3>& corners, const Footprint& box, float margin) {
    // A path of fewer than two corners has no segment and so never crosses; check the corner count
    // before trusting a false.
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (int k = 0; k <= 100; ++k) {
            // Each segment is probed at 101 evenly spaced points, ends included. On a 30-long
            // segment they lie 0.3 apart.
            const Vec3 p = corners[i - 1] + (corners[i] - corners[i - 1]) * (static_cast<float>(k) / 100.0f);
            if (box.contains(p, margin)) return true;
        }
    return false;
}

TEST(NavigationPath, GoesAroundABoxKeepingTheAgentRadiusClear) {
    NavField field;
    const Footprint box = field.obstacle({0, 0, 0}, 8, 8);
    const Vec3 from(-15, 0, 0), to(15, 0, 0);

    const std::vector<Vec3> corners = field.navigation().findPath(from, to);

    // Fatal on failure, because front() and back() below need a path that has corners.
    ASSERT_GT(corners.size(), 2u) << "a straight line would cross the box";
    EXPECT_LT(flatDistance(corners.front(), from), 0.05f);
    EXPECT_LT(flatDistance(corners.back(), to), 0.05f);
    EXPECT_NEAR(corners.back().y, 0.0f, 0.15f) << "corners lie on the ground";
    const float radius = field.navigation().defaultSettings.agentRadius;
    // Recast builds the mesh from grid cells, so its edge lies only roughly one radius from the
    // box; the 0.35 is slack for that.
    EXPECT_FALSE(crosses(corners, box, radius - 0.35f)) << "the path keeps about an agent radius from the box";
    EXPECT_GT(pathLength(corners), 30.0f);
    // Touching the box's corners, the way would be two legs of about 11.7 and a side of 8, about
    // 31.4 in all. The limit leaves some 2.6 for the agent's clearance.
    EXPECT_LT(pathLength(corners), 34.0f) << "the detour hugs the box rather than wandering";
}

TEST(NavigationPath, OnlySolidShownStaticCollidersAreScenery) {
    using engine::SceneObject;
    struct Case {
        const char* what;
        // Runs on a fresh field before its first query, so the mesh is built with the object
        // already in place.
        std::function<void(NavField&)> place;  // puts something across the straight line
        bool blocks;
    };
    // Every entry puts its object at the origin, across the line from (-15, 0, 0) to (15, 0, 0).
    // The cases that must not block use about the same solid box, each with one thing changed, so
    // that one thing is what keeps it out of the mesh.
    const std::vector<Case> cases = {
        {"solid box", [](NavField& f) { f.obstacle({0, 0, 0}, 4, 8); }, true},
        {"box turned about the vertical",
         [](NavField& f) { f.box("Turned", {0, 1, 0}, {2, 2, 10}).object().transform().setEulerAngles({0, 45, 0}); },
         true},
        {"tilted box",
         [](NavField& f) { f.box("Tilted", {0, 1, 0}, {2, 2, 10}).object().transform().setEulerAngles({0, 0, 30}); },
         true},
        {"solid sphere",
         [](NavField& f) {
             SceneObject& o = f.world->createObject("Ball");
             o.transform().setPosition({0, 1, 0});
             o.transform().setLocalScale({3, 3, 3});
             o.addComponent<engine::SphereCollider>().radius = 1.0f;  // 3 across once scaled
         },
         true},
        {"solid capsule lying along z",
         [](NavField& f) {
             SceneObject& o = f.world->createObject("Log");
             o.transform().setPosition({0, 0.5f, 0});
             auto& capsule = o.addComponent<engine::CapsuleCollider>();
             // Turns the long axis across the walking line; left upright, the capsule would be a
             // far narrower obstacle.
             capsule.direction = 2;
             capsule.height = 10.0f;
             capsule.radius = 1.0f;
         },
         true},
        {"trigger", [](NavField& f) { f.box("Zone", {0, 1, 0}, {4, 2, 8}).isTrigger = true; }, false},
        {"disabled collider", [](NavField& f) { f.box("Off", {0, 1, 0}, {4, 2, 8}).setEnabled(false); }, false},
        {"hidden object", [](NavField& f) { f.box("Hidden", {0, 1, 0}, {4, 2, 8}).object().setShown(false); }, false},
        {"agent's own collider",
         [](NavField& f) {
             engine::NavAgent& agent = f.agent({0, 1, 0});
             // The collider is enabled, shown and no trigger; it is left out only because its
             // object has an agent. The next case does the same for a collider on a child of the
             // agent.
             agent.object().addComponent<engine::BoxCollider>().size = {4, 2, 8};
         },
         false},
        {"collider carried by an agent",
         [](NavField& f) { f.box("Body", {0, 1, 0}, {4, 2, 8}, &f.agent({0, 1, 0}).object()); }, false},
    };
    for (const Case& c : cases) {
        // A new field for each case, as scenery and mesh would otherwise carry over from the one
        // before.
        NavField field;
        c.place(field);
        const std::vector<Vec3> corners = field.navigation().findPath({-15, 0, 0}, {15, 0, 0});
        // An empty path also has no more than two corners and would pass below as "does not
        // block", so it is ruled out first.
        ASSERT_GE(corners.size(), 2u) << c.what;
        EXPECT_EQ(corners.size() > 2, c.blocks) << c.what << ": " << corners.size() << " corners";
    }
}

TEST(NavigationPath, TheTopOfATiltedBoxIsARampUpOntoAPlatform) {
    NavField field;
    field.box("Platform", {15, 0.5f, 0}, {10, 1, 10});  // a step of 1, too high to climb
    const Vec3 onPlatform(15, 1, 0);
    const std::vector<Vec3> without = field.navigation().findPath({0, 0, 0}, onPlatform);
    ASSERT_FALSE(without.empty()) << "the path goes as near as it can";
    // The platform's edge is 5 from its centre, so a path that stays on the ground ends well over
    // 1 away.
    EXPECT_GT(flatDistance(without.back(), onPlatform), 1.0f);

    // A 4-long board at 15 degrees, its top running from the ground to the platform's edge.
    engine::BoxCollider& ramp = field.box("Ramp", {8.07f, 0.42f, 0}, {4, 0.2f, 4});
    // Turning about z lifts the +x end. The top face then runs from about (6.11, 0.00) to (9.98,
    // 1.03), meeting the platform, whose edge is at x = 10 and whose top is at 1. Changing the
    // board's size, angle or centre means working out the other two again.
    ramp.object().transform().setEulerAngles({0, 0, 15});
    // The query above already built the mesh without the ramp.
    field.navigation().rebuild();
    const std::vector<Vec3> corners = field.navigation().findPath({0, 0, 0}, onPlatform);
    ASSERT_FALSE(corners.empty());
    EXPECT_LT(flatDistance(corners.back(), onPlatform), 0.05f);
    EXPECT_NEAR(corners.back().y, 1.0f, 0.25f);
}

TEST(NavigationPath, ASurfaceLimitsTheMeshToTheSceneryUnderIt) {
    NavField field(0);
    engine::SceneObject& arena = field.world->createObject("Arena");
    arena.addComponent<engine::NavMeshSurface>();
    // Being a child of the arena is what puts this ground under the surface; its position plays no
    // part. It covers x from -50 to -10, and the parentless yard covers 10 to 50.
    field.box("ArenaGround", {-30, -0.5f, 0}, {40, 1, 40}, &arena);
    field.box("Yard", {30, -0.5f, 0}, {40, 1, 40});

    EXPECT_GE(field.navigation().findPath({-40, 0, 0}, {-20, 0, 0}).size(), 2u) << "ground under the surface";
    // Both ends lie on the yard, so the gap between the two grounds cannot be the cause of the
    // empty path.
    EXPECT_TRUE(field.navigation().findPath({20, 0, 0}, {40, 0, 0}).empty()) << "ground outside the surface";
}

TEST(NavigationPath, ASurfaceSettingRecastCannotUseIsNamedInTheLog) {
    NavField field(0);
    engine::SceneObject& arena = field.world->createObject("Arena");
    arena.addComponent<engine::NavMeshSurface>().cellSize = 0.0f;
    field.box("ArenaGround", {0, -0.5f, 0}, {40, 1, 40}, &arena);

    // The query has to come before the log is read: it sets off the build that fails and writes
    // the line.
    EXPECT_TRUE(field.navigation().findPath({-10, 0, 0}, {10, 0, 0}).empty());
    bool named = false;
    for (const std::string& line : field.world->log().lines())
        named = named || (line.starts_with("Navigation:") && line.find("cellSize must be above 0") != std::string::npos);
    EXPECT_TRUE(named);
}

TEST(NavigationPath, EndsFarFromTheMeshGiveNoPathAndAnEnclosedEndGivesTheClosestReachablePoint) {
    NavField field;
    EXPECT_TRUE(field.navigation().findPath({-15, 0, 0}, {100, 0, 0}).empty());
    // Height counts too: this start is over the ground but 30 above it.
    EXPECT_TRUE(field.navigation().findPath({-15, 30, 0}, {15, 0, 0}).empty());

    // A walled pen around (10, 0, 10): inside is ground, but nothing gets in.
    field.obstacle({10, 0, 5}, 10, 1);
    field.obstacle({10, 0, 15}, 10, 1);
    // The side walls overlap the ends of the other two by half a unit, which leaves no gap at the
    // pen's corners.
    field.obstacle({5, 0, 10}, 1, 10);
    field.obstacle({15, 0, 10}, 1, 10);
    // The two queries at the top built the mesh before the walls stood.
    field.navigation().rebuild();
    const std::vector<Vec3> corners = field.navigation().findPath({-15, 0, -15}, {10, 0, 10});
    ASSERT_FALSE(corners.empty());
    const Footprint pen{5, 15, 5, 15};
    EXPECT_FALSE(pen.contains(corners.back(), 0.0f)) << "the path ends outside the pen";
    // The nearest ground outside is just beyond a wall, 5.5 from the centre plus the agent's clearance.
    EXPECT_LT(flatDistance(corners.back(), {10, 0, 10}), 7.0f) << "next to the pen, not anywhere";
}

TEST(NavigationPath, TheMeshIsBuiltOnceAndAgainWhenAskedOrOnANewScene) {
    NavField field;
    EXPECT_EQ(field.navigation().findPath({-15, 0, 0}, {15, 0, 0}).size(), 2u);
    field.obstacle({0, 0, 0}, 8, 8);
    // The obstacle stands across the line by now, yet the path is still straight: adding a
    // collider does not refresh the mesh.
    EXPECT_EQ(field.navigation().findPath({-15, 0, 0}, {15, 0, 0}).size(), 2u) << "the built mesh is kept";
    field.navigation().rebuild();
    EXPECT_GT(field.navigation().findPath({-15, 0, 0}, {15, 0, 0}).size(), 2u);

    // A new scene takes the obstacle away; the kept-alive ground stays.
    field.world->keepAlive(*field.world->find("Ground"));
    field.world->loadScene("Home");
    // Straight again without a call to rebuild(), so the scene change alone renewed the mesh.
    EXPECT_EQ(field.navigation().findPath({-15, 0, 0}, {15, 0, 0}).size(), 2u);
}

// The mesh is kept across scene loads with the scenery it came from: the
// same field again reuses it, while scenery that changed (also between a
// scene's load, where a scene with agents builds its mesh, and its first
// step) gets a mesh of its own.
TEST(NavigationPath, AReloadOfTheSameFieldKeepsItsMeshAndChangedSceneryBuildsAnew) {
    NavField field;
    field.obstacle({0, 0, 0}, 8, 8);
    engine::NavAgent& agent = field.agent({-15, 0, 0});
    for (const char* name : {"Ground", "Obstacle", "Agent"}) field.world->keepAlive(*field.world->find(name));
    engine::SceneObject& obstacle = *field.world->find("Obstacle");

    field.world->loadScene("Home");
    const engine::NavMesh* first = field.navigation().mesh();
    ASSERT_NE(first, nullptr);
    field.world->loadScene("Home");
    EXPECT_EQ(field.navigation().mesh(), first) << "the same scenery keeps its mesh";

    // Loaded with the obstacle, which goes before the first step: the agent
    // plans on a mesh without it and walks straight through.
    field.world->loadScene("Home");
    obstacle.setShown(false);
    agent.setDestination({15, 0, 0});
    field.steps(1);
    EXPECT_EQ(agent.pathCorners().size(), 2u);
    EXPECT_EQ(field.navigation().findPath({-15, 0, 0}, {15, 0, 0}).size(), 2u);

    // And back: the obstacle shown again bends the path round it once more.
    obstacle.setShown(true);
    field.world->loadScene("Home");
    agent.setDestination({15, 0, 0});
    field.steps(1);
    EXPECT_GT(agent.pathCorners().size(), 2u);
}

TEST(NavigationPath, ASceneWithoutSceneryHasNoMeshAndSaysWhyOnce) {
    NavField field(0);
    // Asking for the mesh is the first attempt to build it, and the query below is a second
    // request; the single log line expected further down shows that the reason is not repeated.
    EXPECT_EQ(field.navigation().mesh(), nullptr);
    EXPECT_TRUE(field.navigation().findPath({0, 0, 0}, {1, 0, 0}).empty());
    std::vector<std::string> said;
    for (const std::string& line : field.world->log().lines())
        if (line.starts_with("Navigation:")) said.push_back(line);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("no solid static colliders"), std::string::npos) << said[0];
}

}  // namespace
