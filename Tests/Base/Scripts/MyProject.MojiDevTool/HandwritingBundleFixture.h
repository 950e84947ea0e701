#pragma once
// An engine with asset bundles packed by the real tool from the given folders, an owner component,
// and the check that every load gave its references back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/AssetBundle.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/System/AssetLoader/AssetLoaderTestSupport.h"

namespace HandwritingTest {

namespace fs = std::filesystem;

struct Owner final : Platform::Component {};

class BundleFixture : public ::testing::Test {
protected:
    struct Bundle {
        std::string name;
        fs::path folder;
        // Where the folder sits under the bundles' asset root ("TextAsset"); empty for the root itself.
        std::string under;
    };
    void Pack(const std::vector<Bundle>& bundles) {
        MyProject::AssetBundleSetting::SetStreamingAssetsPath(dir.Path().string());
        const fs::path folder = MyProject::AssetBundleSetting::AssetBundleDirectoryName();
        fs::create_directories(folder);
        std::vector<std::string> index{"index", MyProject::AssetBundleSetting::AssetInAssetBundleDataListJsonPath()};
        for (const Bundle& b : bundles) {
            std::string prefix = MyProject::AssetLoaderHooks::kAssetInAssetBundleBasePath;
            if (!b.under.empty()) prefix += "/" + b.under;
            ASSERT_EQ(AssetLoaderTest::RunBundleTool({"pack", b.folder.string(), (folder / b.name).string(), "--prefix", prefix}), 0) << b.name;
            index.push_back((folder / b.name).string());
        }
        ASSERT_EQ(AssetLoaderTest::RunBundleTool(index), 0);
        MyProject::AssetLoaderHooks::Install();
        MyProject::AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = MyProject::AssetBundleManager::InitializeAsync(owner);
        ASSERT_TRUE(Finish(init));
        init.GetResult();
    }
    void TearDown() override {
        if (auto* n = ownerRef.Get()) Platform::DestroyImmediate(n);
        EXPECT_EQ(MyProject::AssetLoader::LoadAssetInAssetBundleReferenceCount(), 0) << "every file is given back";
        EXPECT_TRUE(Platform::AssetBundle::GetAllLoadedAssetBundles().empty());
    }
    template <class T>
    bool Finish(const Platform::Task<T>& t) {
        // Bundle assets arrive on later frames: frames are stepped until they are in.
        return engine.RunUntil([&] { return t.IsCompleted(); }, 1'000'000);
    }

    Platform::Engine engine;
    AssetLoaderTest::LoaderScope scope;
    // The loader scope points the resources at its fixtures; the tables are the shipped ones.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    AssetLoaderTest::ScratchDir dir;
    Platform::Node* ownerNode = Platform::Node::Create("Owner");
    Owner* owner = ownerNode->AddComponent<Owner>();
    Platform::Ref<Platform::Node> ownerRef{ownerNode};
};

}  // namespace HandwritingTest
