#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Support/BuildTemplates.h"

// The shipped templates name app components, so they are built where the app layer is linked. The
// works' templates name work components: work_tests builds those.
TEST(ShippedTemplates, EveryTemplateAndSceneUnderResourcesBuilds) {
    const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Resources";
    if (TestSupport::BuildEveryTemplateUnder(resources, {"Work"}) == 0) GTEST_SKIP() << "no templates or scenes under Resources/ yet";
}

// With every layer linked, each component name a template can use means one type.
TEST(ShippedTemplates, EveryComponentNameBelongsToOneType) {
    EXPECT_EQ(Platform::TypeRegistry::NameClashes(), std::vector<std::string>{});
}
