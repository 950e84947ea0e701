#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/BuildTemplates.h"

// The toolkit's and the task templates name components of the work layer, linked here.
TEST(ShippedWorkToolkitTemplates, EveryTemplateOfTheWorkLayerBuilds) {
    const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "Resources";
    // Their pictures are the ones the build renders, a second built-in root as in the app.
    MasterTest::RootScope root{resources.string()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    EXPECT_GT(TestSupport::BuildEveryTemplateUnder(resources, TestSupport::IsWorkLayerTemplate), 0);
}
