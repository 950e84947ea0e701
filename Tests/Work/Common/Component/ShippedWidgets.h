#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace WidgetTest {

// The shipped templates under Resources/Work, their pictures found as the app finds them: the
// built-in resources and the pictures the build renders.
struct ShippedWidgets {
    static std::filesystem::path ResourcesFolder() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "Resources";
    }
    ShippedWidgets() : root(ResourcesFolder().string()) {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        library = Platform::TemplateLibrary::FromFolder((ResourcesFolder() / "Work").string());
    }
    // A copy of the template at `at` (local to the parent).
    Platform::Node* Place(const std::string& path, glm::vec2 at, Platform::Node* parent = nullptr) const {
        Platform::Node* node = Platform::Instantiate(*library->GetTemplate(path), parent);
        node->SetLocalPosition({at, 0});
        return node;
    }

    MasterTest::RootScope root;
    std::shared_ptr<Platform::TemplateLibrary> library;
};

}  // namespace WidgetTest
