// Programs find their content beside them as installed, else in the build's source tree.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/sim/content_location.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct LocationCase {
    const char* name;
    bool installed;  // <prefix>/share/pawdo/scenes exists
    bool known;      // the program's own file is known
    bool expectInstalled;
};

// Test listings name the case.
void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }

class ContentLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(ContentLocation, IsBesideTheProgramWhenInstalledThere) {
    testing_support::TempDir prefix;
    fs::create_directories(prefix.path() / "bin");
    if (GetParam().installed) fs::create_directories(prefix.path() / "share" / "pawdo" / "scenes");
    const fs::path program = GetParam().known ? prefix.path() / "bin" / "pawdo" : fs::path();
    const fs::path build = "/source/tree/content";
    EXPECT_EQ(sim::installedOrBuildContent(program, build),
              GetParam().expectInstalled ? prefix.path() / "share" / "pawdo" : build);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentLocation,
                         testing::Values(LocationCase{"installed", true, true, true},
                                         LocationCase{"build_tree", false, true, false},
                                         LocationCase{"program_unknown", true, false, false}),
                         [](const testing::TestParamInfo<LocationCase>& one) { return std::string(one.param.name); });

}  // namespace
