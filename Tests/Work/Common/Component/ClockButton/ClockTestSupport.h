#pragma once
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"

namespace ClockTest {

// The shipped clock templates, their pictures rendered by the build.
struct ClockTemplates {
    ClockTemplates() { Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot()); }

    Platform::Node* Make(const std::string& name, Platform::Node* parent = nullptr) {
        return Platform::Instantiate(*library->GetTemplate("Common/Clock/" + name), parent);
    }

    static std::filesystem::path Repo() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
    }

    std::shared_ptr<Platform::TemplateLibrary> library = Platform::TemplateLibrary::FromFolder((Repo() / "Resources" / "Work").string());
};

// A Z angle in [0, 360), to compare turns read back from a node.
inline float Degrees(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    if (a > 359.999f) a = 0;
    return a;
}

}  // namespace ClockTest
