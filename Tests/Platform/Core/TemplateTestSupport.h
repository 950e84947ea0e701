#pragma once
// Shared helpers of the template tests: fixture folders, an asset resolver, a quiet probe log.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Template.h"
#include "TemplateTestTypes.h"

namespace TemplateTest {

inline std::filesystem::path RepoDir() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path(); }
inline std::filesystem::path FixtureDir() { return RepoDir() / "Tests" / "Fixtures" / "Templates"; }
inline std::shared_ptr<Platform::TemplateLibrary> FixtureLibrary() { return Platform::TemplateLibrary::FromFolder(FixtureDir().string()); }

// Templates held in memory, for cases that need a file of their own.
inline std::shared_ptr<Platform::TemplateLibrary> MemoryLibrary(std::map<std::string, std::string> files) {
    return std::make_shared<Platform::TemplateLibrary>(
        [files = std::move(files)](const std::string& path, bool scene) -> std::optional<Platform::TemplateLibrary::Source> {
            std::string name = path + std::string(scene ? Platform::kSceneExtension : Platform::kTemplateExtension);
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return Platform::TemplateLibrary::Source{name, it->second};
        });
}

// Serves TestAsset for paths under "Icons/" and OtherAsset for "Sounds/"; restores the previous resolver.
class AssetScope {
public:
    AssetScope() {
        m_previous = Platform::SetAssetResolver([](std::string_view path, std::string_view) -> std::shared_ptr<Platform::Object> {
            if (path.starts_with("Icons/") && path != "Icons/Nope") return std::make_shared<TestAsset>();
            if (path.starts_with("Sounds/")) return std::make_shared<OtherAsset>();
            return nullptr;
        });
    }
    ~AssetScope() { Platform::SetAssetResolver(std::move(m_previous)); }

private:
    Platform::AssetResolver m_previous;
};

// Clears the probe log around a test.
struct ProbeLogScope {
    ProbeLogScope() { Probe::Log().clear(); }
    ~ProbeLogScope() { Probe::Log().clear(); }
};

}  // namespace TemplateTest
