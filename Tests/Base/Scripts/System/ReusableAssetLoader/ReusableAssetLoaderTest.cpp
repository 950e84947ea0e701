/*
 * Checks a loader that keeps one asset at a time for an owner and gives back the previous one when
 * a new load takes its place. The evidence is the reference lists of AssetLoader, where a path
 * with no holder left reads as -1 instead of 0. Loads from resources are complete when the call
 * returns, while the bundle loads are waited for by running the engine. The held reference ends
 * with a newer load, with Dispose or with the destruction of the owner, whichever comes first.
 */
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/AssetLoader/AssetLoaderTestSupport.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromAssetBundle.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

using namespace AssetLoaderTest;
using MyProject::AssetLoader;
using MyProject::ReusableAssetLoaderFromAssetBundle;
using MyProject::ReusableAssetLoaderFromResources;
using Platform::TaskStatus;
using Platform::TextAsset;

namespace {

// An empty component that serves as the owner of the loads; LoadAsync accepts either it or its
// node.
struct Widget final : Platform::Component {};

int ResourcesCount(const std::string& path) { return CountOf(AssetLoader::LoadAssetInResourcesReferenceList(), path); }

class ReusableAssetLoaderTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the engine exists before the node
    // is created and outlives the scope.
    Platform::Engine engine;
    LoaderScope scope;
    Platform::Node* node = Platform::Node::Create("widget");
    Widget* widget = node->AddComponent<Widget>();
};

}  // namespace

TEST_F(ReusableAssetLoaderTest, LoadingAnotherPathReleasesThePreviousOnceTheNewOneIsIn) {
    ReusableAssetLoaderFromResources<TextAsset> loader;
    auto hello = loader.LoadAsync(widget, "AssetLoader/hello");
    ASSERT_TRUE(hello.IsCompleted());
    EXPECT_EQ(hello.GetResult()->text(), "hello\n");
    auto other = loader.LoadAsync(widget, "AssetLoader/other");
    ASSERT_TRUE(other.IsCompleted());
    EXPECT_EQ(other.GetResult()->text(), "other\n");
    // Once the second load is in, the first path has no handle left, so its count goes from 1 to
    // -1 and the cache drops the asset.
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), -1);
    EXPECT_FALSE(Platform::Resources::IsCached<TextAsset>("AssetLoader/hello")) << "no one else held it: unloaded";
    EXPECT_EQ(ResourcesCount("AssetLoader/other"), 1);

    auto missing = loader.LoadAsync(widget, "AssetLoader/none");
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.GetResult(), nullptr) << "a missing picture is nothing, held like any other";
    // A load that finds nothing still takes a reference, which replaces the previous one and needs
    // Dispose like any other; the total is zero only after that.
    EXPECT_EQ(ResourcesCount("AssetLoader/none"), 1);
    loader.Dispose();
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
}

TEST_F(ReusableAssetLoaderTest, LoadingTheSamePathAgainKeepsItLoadedWithOneHandle) {
    ReusableAssetLoaderFromResources<TextAsset> loader;
    auto first = loader.LoadAsync(widget, "AssetLoader/hello");
    std::shared_ptr<TextAsset> object = first.GetResult();
    auto second = loader.LoadAsync(widget, "AssetLoader/hello");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), object);
    // The repeated load ends with one handle, not two: the new one replaces the old one, and the
    // asset stays cached throughout the exchange.
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 1);
    EXPECT_TRUE(Platform::Resources::IsCached<TextAsset>("AssetLoader/hello"));
}

TEST_F(ReusableAssetLoaderTest, TheOwnersDestructionReleasesTheHeldAssetWithoutDispose) {
    ReusableAssetLoaderFromResources<TextAsset> loader;
    auto hello = loader.LoadAsync(node, "AssetLoader/hello");
    ASSERT_TRUE(hello.IsCompleted());
    // A second holder with its own owner separates the two lifetimes: destroying the first node
    // must take the count from 2 to 1, not remove the entry.
    Platform::Node* other = Platform::Node::Create("other");
    auto keep = AssetLoader::LoadFromResourcesAsync<TextAsset>(other, "AssetLoader/hello");
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 2);
    Platform::DestroyImmediate(node);
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 1);
    loader.Dispose();
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 1) << "a later Dispose releases nothing more";
    // The owner went with its node, so the load ends as Canceled and no reference is added for the
    // path.
    auto gone = loader.LoadAsync(widget, "AssetLoader/other");
    EXPECT_EQ(gone.Status(), TaskStatus::Canceled);
    EXPECT_EQ(ResourcesCount("AssetLoader/other"), -1);
    keep->Dispose();
}

TEST_F(ReusableAssetLoaderTest, ABundleLoadOvertakenByTheNextEndsCancelledAndOnlyTheNewestStays) {
    BundleFolder folder;
    MyProject::AssetLoaderHooks::Install();
    MyProject::AssetBundleSetting::SetIsUseAssetPack(false);
    // The bundle manager has to be initialised before the first bundle load.
    auto init = MyProject::AssetBundleManager::InitializeAsync(widget);
    ASSERT_TRUE(init.IsCompleted());
    init.GetResult();

    ReusableAssetLoaderFromAssetBundle<Platform::Sprite> loader;
    // Both loads start before a frame runs, so the second request overtakes the first while that
    // is still in progress.
    auto apple = loader.LoadAsync(widget, "Sprite/apple.png");
    auto banana = loader.LoadAsync(widget, "Sprite/banana.png");
    ASSERT_TRUE(engine.RunUntil([&] { return apple.IsCompleted() && banana.IsCompleted(); }, 1'000'000));
    EXPECT_EQ(apple.Status(), TaskStatus::Canceled);
    ASSERT_TRUE(banana.GetResult());
    const std::string base = std::string(MyProject::AssetLoaderHooks::kAssetInAssetBundleBasePath) + "/";
    EXPECT_EQ(CountOf(AssetLoader::LoadAssetInAssetBundleReferenceList(), base + "Sprite/apple.png"), -1);
    EXPECT_EQ(CountOf(AssetLoader::LoadAssetInAssetBundleReferenceList(), base + "Sprite/banana.png"), 1);
    // One reference to the bundle remains, the one behind banana.
    EXPECT_EQ(CountOf(AssetLoader::LoadAssetBundleInStreamingAssetsReferenceList(), folder.BundlePath("sprites")), 1)
        << "the overtaken load gave its bundle reference back";
    // Destroying the owner releases the asset and then its bundle, so no bundle is left loaded.
    Platform::DestroyImmediate(node);
    EXPECT_EQ(AssetLoader::LoadAssetInAssetBundleReferenceCount(), 0);
    EXPECT_TRUE(Platform::AssetBundle::GetAllLoadedAssetBundles().empty());
}
