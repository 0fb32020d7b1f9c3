// The paged scroll view: going to a page at once or sliding, the page
// change notice to registered callbacks and bound operations, and swipes.
#include <gtest/gtest.h>

#include "engine/ui/paged_scroll.h"
#include "tests/support/test_components.h"

namespace {

using engine::UiPagedScroll;
using Motion = engine::UiPagedScroll::Motion;
using testing_support::Linker;
using testing_support::TestWorld;

constexpr float kPageWidth = 864;  // the view of the fixture scene

struct Pages : testing::Test {
    TestWorld world;
    UiPagedScroll* scroll = nullptr;
    std::vector<int> notices;

    void SetUp() override {
        world->loadScene("UiBasics");
        world->runSceneStarts();
        scroll = world->find("Pages")->getComponent<UiPagedScroll>();
        scroll->addPageListener([this](std::int32_t page) {
            // The notice comes when the current page already reads the new one.
            EXPECT_EQ(scroll->currentPage(), page);
            notices.push_back(page);
        });
    }
};

TEST_F(Pages, AnInstantMoveShowsThePageAndTellsTheListenersOnce) {
    EXPECT_EQ(scroll->pageCount(), 3);
    EXPECT_EQ(scroll->currentPage(), 0);
    scroll->goToPage(2, Motion::Instant);
    EXPECT_EQ(scroll->currentPage(), 2);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 2);
    scroll->goToPage(2, Motion::Instant);  // already there: no notice
    EXPECT_EQ(notices, std::vector<int>{2});
}

TEST_F(Pages, ASlideTellsAtOnceAndArrivesAfterItsTime) {
    scroll->goToPage(1);
    EXPECT_EQ(notices, std::vector<int>{1});
    EXPECT_TRUE(scroll->isSliding());
    world.tick(5);  // 0.1 s of 0.25 s
    EXPECT_GT(scroll->scrollPosition(), 0.0f);
    EXPECT_LT(scroll->scrollPosition(), 1.0f);
    world.tick(10);
    EXPECT_FALSE(scroll->isSliding());
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 1);
    EXPECT_EQ(notices, std::vector<int>{1});
}

TEST_F(Pages, BoundOperationsHearThePageChange) {
    engine::SceneObject& counter = world->createObject("Counter");
    counter.addComponent<Linker>();
    const engine::ComponentClass* linker = world->registry().classOf<Linker>();
    scroll->onPageChanged.push_back({counter.ref(), linker, linker->operation("Poke"), 0});
    scroll->NextPage();
    scroll->NextPage();
    scroll->NextPage();  // already on the last page
    scroll->PreviousPage();
    EXPECT_EQ(counter.getComponent<Linker>()->pokes, 3);
    EXPECT_EQ(notices, (std::vector<int>{1, 2, 1}));
}

TEST_F(Pages, AListenerThatLeftHearsNoMore) {
    UiPagedScroll::ListenerId id = scroll->addPageListener([](std::int32_t) { FAIL() << "removed listener called"; });
    scroll->removePageListener(id);
    scroll->goToPage(1, Motion::Instant);
    EXPECT_EQ(notices, std::vector<int>{1});
}

TEST_F(Pages, APageOutsideTheViewGoesToTheNearestAndIsLogged) {
    scroll->goToPage(7, Motion::Instant);
    EXPECT_EQ(scroll->currentPage(), 2);
    EXPECT_TRUE(world->log().contains("paged scroll \"Pages\": no page 7 (it has 3)"));
    scroll->goToPage(-1, Motion::Instant);
    EXPECT_EQ(scroll->currentPage(), 0);
}

TEST_F(Pages, ASwipeTurnsAPageOnlyWhenItIsLongEnough) {
    struct Case {
        int from;
        float pages;  // the drag, in page widths; to the left is negative
        int to;
    };
    const Case cases[] = {
        {1, -0.10f, 1},  // too short: slides back
        {1, -0.20f, 2},  // past the threshold: the next page
        {1, +0.20f, 0},  // the other way: the previous page
        {0, -1.60f, 2},  // a long drag lands on the nearest page
        {0, +0.50f, 0},  // nothing before the first page
        {2, -0.50f, 2},  // nothing after the last
    };
    for (const Case& c : cases) {
        scroll->goToPage(c.from, Motion::Instant);
        scroll->swipe(c.pages * kPageWidth);
        EXPECT_EQ(scroll->currentPage(), c.to) << "from " << c.from << " by " << c.pages;
        world.tick(15);
        EXPECT_FLOAT_EQ(scroll->scrollPosition(), static_cast<float>(c.to)) << "from " << c.from << " by " << c.pages;
    }
}

TEST_F(Pages, ADragMovesThePagesWithTheFinger) {
    scroll->beginDrag();
    scroll->dragBy(-kPageWidth / 4);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.25f);
    EXPECT_EQ(scroll->currentPage(), 0);  // not turned until released
    EXPECT_TRUE(notices.empty());
    scroll->endDrag();
    EXPECT_EQ(notices, std::vector<int>{1});
}

TEST(UiPagedScrollStart, RestsOnItsStartPageUntilMoved) {
    TestWorld world;
    engine::SceneObject& view = world->createObject("View");
    auto& scroll = view.addComponent<UiPagedScroll>();
    for (const char* page : {"A", "B", "C"}) world->createObject(page, &view);
    scroll.startPage = 1;
    EXPECT_EQ(scroll.currentPage(), 1);
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 1);
    scroll.NextPage();
    EXPECT_EQ(scroll.currentPage(), 2);
}

}  // namespace
