#include <filesystem>
#include <gtest/gtest.h>
#include "Tests/Support/BuildTemplates.h"

// The works' templates name work components, so they are built here, where the work layer is linked.
TEST(WorkTemplates, EveryTemplateAndSceneUnderResourcesWorkBuilds) {
    const auto work = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "Resources" / "Work";
    EXPECT_GT(TestSupport::BuildEveryTemplateUnder(work), 0);
}
