#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Support/BuildTemplates.h"

// The shipped templates name app components, so they are built where the app layer is linked.
TEST(ShippedTemplates, EveryTemplateAndSceneUnderResourcesBuilds) {
    const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Resources";
    // The works' toolkit and task templates name components of the work layer: work_tests builds those.
    const auto notWorkLayer = [](const std::string& path) { return !TestSupport::IsWorkLayerTemplate(path); };
    if (TestSupport::BuildEveryTemplateUnder(resources, notWorkLayer) == 0) GTEST_SKIP() << "no templates or scenes under Resources/ yet";
}

// With every layer linked, each component name a template can use means one type.
TEST(ShippedTemplates, EveryComponentNameBelongsToOneType) {
    EXPECT_EQ(Platform::TypeRegistry::NameClashes(), std::vector<std::string>{});
}
