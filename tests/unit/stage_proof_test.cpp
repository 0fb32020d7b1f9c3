// The stage proof of `pawdo-sim validate`: which files are stages, a stage
// the weakest wolf clears, one it cannot, and the exit code for a set of
// stages with one that falls short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/sim/stage_proof.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The shipped content with stages of the test's own in place of the shipped ones.
class StageContent {
public:
    StageContent() {
        fs::copy(PAWDO_CONTENT_DIR, dir_.path(), fs::copy_options::recursive);
        fs::remove_all(stages());
        fs::create_directory(stages());
    }
    fs::path root() const { return dir_.path(); }
    fs::path stages() const { return dir_.path() / "stages"; }
    void copyShipped(const std::string& from, const std::string& to) const {
        fs::copy_file(fs::path(PAWDO_CONTENT_DIR) / "stages" / from, stages() / to);
    }
    void write(const std::string& file, const std::string& text) const { std::ofstream(stages() / file) << text; }

private:
    testing_support::TempDir dir_;
};

// 60 units of lane and no rest area: wolf 0 runs 40 units on a full stamina.
const char* const kTooLong = R"({"object": {"name": "S1", "children": [
  {"template": "Ground", "name": "Ground", "position": [0, 0, 25], "scale": [12, 1, 70]},
  {"template": "SideWall", "name": "WallLeft", "position": [-5.5, 0, 25], "scale": [1, 1, 70]},
  {"template": "SideWall", "name": "WallRight", "position": [5.5, 0, 25], "scale": [1, 1, 70]},
  {"template": "SideWall", "name": "WallBack", "position": [0, 0, -9.5], "scale": [12, 1, 1]},
  {"template": "SideWall", "name": "WallEnd", "position": [0, 0, 59.5], "scale": [12, 1, 1]},
  {"template": "Coin", "name": "Coin1", "position": [0, 0, 3]},
  {"template": "Tower", "name": "Tower1", "position": [0, 0, 6]},
  {"template": "GoalWall", "name": "GoalWall", "position": [0, 0, 53]},
  {"template": "Goal", "name": "Goal", "position": [0, 0, 56]}
]}})";

TEST(StageProof, OnlyFilesNamedSAndANumberAreStagesInNumberOrder) {
    StageContent content;
    for (const char* file : {"S10.json", "S2.json", "S0.json", "S1a.json", "README.md", "Sx.json", "S-1.json"})
        content.write(file, "{}");
    EXPECT_EQ(sim::stageNumbers(content.root()), (std::vector<std::int32_t>{0, 2, 10}));
}

TEST(StageProof, TheWeakestWolfClearsAShippedStageAndRunsDryOnATooLongOne) {
    StageContent content;
    content.copyShipped("S0.json", "S0.json");
    content.write("S1.json", kTooLong);

    const sim::StageProof cleared = sim::proveStage(content.root(), 0);
    EXPECT_EQ(cleared.result, "clear");
    EXPECT_TRUE(cleared.keepsMargin());
    EXPECT_EQ(cleared.towers, 1);
    EXPECT_EQ(cleared.coinsPlaced, 6);

    const sim::StageProof dry = sim::proveStage(content.root(), 1);
    EXPECT_EQ(dry.result, "fail");
    EXPECT_FALSE(dry.keepsMargin());
    EXPECT_EQ(dry.towers, 1);
    EXPECT_EQ(dry.coinsPlaced, 1);

    const std::string table = sim::proofTable({cleared, dry});
    EXPECT_NE(table.find("| S0 | " + std::to_string(cleared.steps) + " | "), std::string::npos) << table;
    EXPECT_NE(table.find("| S1 | not cleared (fail) | "), std::string::npos) << table;

    EXPECT_EQ(sim::proveStages(content.root(), -1), 1) << "one stage falls short";
    EXPECT_EQ(sim::proveStages(content.root(), 0), 0) << "stage 0 alone is cleared";
    EXPECT_EQ(sim::proveStages(content.root(), 7), 1) << "no such stage";
}

}  // namespace
