#pragma once
// Shared by the asset loader, bundle manager and reusable loader tests: fixture folders, scratch
// folders, the bundle tool, and a scope that points the resource roots at the fixtures. The loader's
// hooks, loggers, lists and bundle settings are the engine's: each test's engine starts without them.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/IReadOnlyLoadObjectReferenceData.h"
#include "Platform/Resources/AssetPacks.h"
#include "Platform/Resources/Resources.h"

namespace AssetLoaderTest {

namespace fs = std::filesystem;

inline fs::path RepoDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path(); }
inline fs::path FixtureDir() { return RepoDir() / "Tests" / "Fixtures" / "AssetLoader"; }

// A fresh folder removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info ? info->name() : "test") + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        m_path = fs::temp_directory_path() / ("myproject-assets-" + name);
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    fs::path operator/(const std::string& rel) const { return m_path / rel; }

private:
    fs::path m_path;
};

// Runs scripts/make-bundle.py with the arguments; its exit status.
inline int RunBundleTool(const std::vector<std::string>& args) {
    std::string cmd = "python3 '" + (RepoDir() / "scripts" / "make-bundle.py").string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " > /dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The entry of a path in one of the loader's lists: its count, or -1 when there is none.
inline int CountOf(const MyProject::AssetLoader::ReferenceEntries& entries, const std::string& path) {
    for (const auto& e : entries)
        if (e->Path() == path) return e->Count();
    return -1;
}

// Points the resources at the fixtures and puts the program's resource roots back afterwards.
class LoaderScope {
public:
    LoaderScope() : m_resourcesRoot(Platform::Resources::Root()), m_packRoot(Platform::AssetPacks::Root()) {
        Platform::Resources::SetRoot((FixtureDir() / "Resources").string());
    }
    ~LoaderScope() {
        Platform::Resources::SetRoot(m_resourcesRoot);
        Platform::AssetPacks::SetRoot(m_packRoot);
    }

private:
    std::string m_resourcesRoot;
    std::string m_packRoot;
};

// Bundles "sprites" (Sprite/apple.png, Sprite/banana.png) and "texts" (TextAsset/stage.txt) packed
// from the fixtures with the real tool, with their index, in <scratch>/AssetBundles/Linux, and the
// bundle settings pointed there.
struct BundleFolder {
    ScratchDir dir;
    fs::path bundleDir;

    BundleFolder() {
        MyProject::AssetBundleSetting::SetStreamingAssetsPath(dir.Path().string());
        bundleDir = MyProject::AssetBundleSetting::AssetBundleDirectoryName();
        fs::create_directories(bundleDir);
        for (const char* name : {"sprites", "texts"})
            EXPECT_EQ(RunBundleTool({"pack", (FixtureDir() / "Bundles" / name).string(), (bundleDir / name).string()}), 0);
        EXPECT_EQ(RunBundleTool({"index", MyProject::AssetBundleSetting::AssetInAssetBundleDataListJsonPath(), (bundleDir / "sprites").string(),
                                 (bundleDir / "texts").string()}),
                  0);
    }
    std::string BundlePath(const std::string& name) const { return (bundleDir / name).string(); }
};

}  // namespace AssetLoaderTest
