// A class's own describe() is what the registry knows of it: its fields,
// operations and start order arrive with add<T>(name); a class without one,
// even one derived from a class that has one, registers with none.
#include <gtest/gtest.h>

#include "engine/content/component_registry.h"

namespace {

class Described : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Described>& d) {
        d.field("speed", &Described::speed).operation("Poke", &Described::Poke).startOrder(-5);
    }
    void Poke() { ++pokes; }

    float speed = 0;
    int pokes = 0;
};

class DerivedUndescribed : public Described {};

class Plain : public engine::Component {};

TEST(ComponentDescribe, OnlyAClassesOwnDescribeReachesTheRegistry) {
    engine::ComponentRegistry registry;
    registry.add<Described>("Described");
    registry.add<DerivedUndescribed>("DerivedUndescribed");
    registry.add<Plain>("Plain");

    struct Case {
        const char* name;
        bool hasSpeed;
        bool hasPoke;
        int startOrder;
    };
    const Case cases[] = {
        {"Described", true, true, -5},
        {"DerivedUndescribed", false, false, 0},
        {"Plain", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ComponentClass* cls = registry.find(c.name);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->field("speed") != nullptr, c.hasSpeed);
        EXPECT_EQ(cls->operation("Poke") != nullptr, c.hasPoke);
        EXPECT_EQ(cls->startOrder, c.startOrder);
    }
}

}  // namespace
