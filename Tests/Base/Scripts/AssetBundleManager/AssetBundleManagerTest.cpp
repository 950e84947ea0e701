/*
 * Checks how the manager reads the index that maps asset paths to bundles, and how the settings
 * and loader hooks answer from it. Each test gets a fresh engine and a component that stands for
 * the caller of the load. The index tests put a bundle folder in place first, start the load for
 * that component and look at the returned task; a failure is held in the task and not thrown by
 * the call. Path lookups work only once a load has succeeded.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/AssetLoader/AssetLoaderTestSupport.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/ResourceErrors.h"

using namespace AssetLoaderTest;
using MyProject::AssetBundleManager;
using MyProject::AssetBundleSetting;
using Platform::TaskStatus;

namespace {

struct Holder final : Platform::Component {};

// The order of the fields matters: members are built from the top, so the engine exists before the
// node and component are created, and it is destroyed last.
class AssetBundleManagerTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    LoaderScope scope;
    Platform::Node* owner = Platform::Node::Create("owner");
    Holder* holder = owner->AddComponent<Holder>();
};

}  // namespace

TEST_F(AssetBundleManagerTest, TheSettingsPlaceBundlesAndTheIndexInTheStreamingAssetsFolder) {
    // The switches are read before the test sets anything, so these are the values the fixture
    // starts with.
    EXPECT_TRUE(AssetBundleSetting::IsUseAssetBundle());
    EXPECT_FALSE(AssetBundleSetting::IsNotUseAssetBundle());
    EXPECT_TRUE(AssetBundleSetting::IsUseStreamingAssets());
    EXPECT_TRUE(AssetBundleSetting::IsUseAssetPack());
    EXPECT_EQ(AssetBundleSetting::PlatformName(), "Linux");
    AssetBundleSetting::SetStreamingAssetsPath("/opt/app");
    EXPECT_EQ(AssetBundleSetting::AssetBundleDirectoryName(), "/opt/app/AssetBundles/Linux");
    EXPECT_EQ(AssetBundleSetting::AssetInAssetBundleDataListJsonPath(), "/opt/app/AssetBundles/Linux/asset_in_asset_bundle_data_list.json");
}

TEST_F(AssetBundleManagerTest, TheIndexIsReadOnceAndAnswersThroughTheLoaderHooks) {
    BundleFolder folder;
    auto first = AssetBundleManager::InitializeAsync(holder);
    ASSERT_TRUE(first.IsCompleted());
    first.GetResult();
    EXPECT_EQ(AssetBundleManager::GetAssetBundleNameByAssetPath("Sprite/banana.png"), "sprites");
    EXPECT_EQ(AssetBundleManager::GetAssetBundleNameByAssetPath("TextAsset/stage.txt"), "texts");
    EXPECT_NE(AssetBundleManager::GetJson().find("\"TextAsset/stage.txt\""), std::string::npos);

    // With the index gone a second read could only fail, so a normal result shows that the loaded
    // data is reused.
    std::filesystem::remove(AssetBundleSetting::AssetInAssetBundleDataListJsonPath());
    auto second = AssetBundleManager::InitializeAsync(holder);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_NO_THROW(second.GetResult()) << "the file is not read again";
    EXPECT_EQ(AssetBundleManager::GetAssetBundleNameByAssetPath("Sprite/banana.png"), "sprites");

    // The hooks must be installed before the loader's callbacks are used below, since they are
    // what connects those callbacks to the loaded index.
    MyProject::AssetLoaderHooks::Install();
    using MyProject::AssetLoader;
    EXPECT_EQ(AssetLoader::OnGetAssetBundlePathFromAssetPath("Sprite/apple.png"), folder.BundlePath("sprites"));
    EXPECT_EQ(AssetLoader::OnGetAssetInAssetBundleBasePath(), "Assets/@Project/Base/AssetInAssetBundle");
    EXPECT_TRUE(AssetLoader::OnIsUseAssetPack());
    EXPECT_TRUE(AssetLoader::OnIsUseAssetBundleInEditor());
    EXPECT_THROW(AssetLoader::OnGetAssetBundlePathFromAssetPath("Sprite/none.png"), Platform::KeyNotFoundException);
}

TEST_F(AssetBundleManagerTest, AFailedReadFailsTheCallAndALaterCallTriesAgain) {
    BundleFolder folder;
    const std::string index = AssetBundleSetting::AssetInAssetBundleDataListJsonPath();
    // Moved aside and not deleted, so the same good index can come back for the last attempt.
    std::filesystem::rename(index, index + ".away");
    auto missing = AssetBundleManager::InitializeAsync(holder);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Status(), TaskStatus::Faulted);
    EXPECT_THROW(missing.GetResult(), Platform::Exception);
    EXPECT_FALSE(AssetBundleManager::IsInitialized());

    // Not gzip at all.
    {
        // The inner block closes the stream, so the text is written out before the manager opens
        // the file.
        std::ofstream out(index, std::ios::binary);
        out << "{\"a\": []}";
    }
    auto damaged = AssetBundleManager::InitializeAsync(holder);
    EXPECT_EQ(damaged.Status(), TaskStatus::Faulted);
    EXPECT_THROW(damaged.GetResult(), Platform::InvalidDataException);

    std::filesystem::remove(index);
    std::filesystem::rename(index + ".away", index);
    // Neither failure may be remembered: unlike a load that succeeded, a failed one has to leave
    // the manager ready to read the file again.
    auto retried = AssetBundleManager::InitializeAsync(holder);
    ASSERT_TRUE(retried.IsCompleted());
    EXPECT_NO_THROW(retried.GetResult());
    EXPECT_EQ(AssetBundleManager::GetAssetBundleNameByAssetPath("Sprite/apple.png"), "sprites");
}

TEST_F(AssetBundleManagerTest, AGoneCallerIsCancelledAndBundlesSwitchedOffReadNothing) {
    BundleFolder folder;
    Platform::DestroyImmediate(owner);
    auto gone = AssetBundleManager::InitializeAsync(holder);
    EXPECT_EQ(gone.Status(), TaskStatus::Canceled);
    auto none = AssetBundleManager::InitializeAsync(nullptr);
    EXPECT_EQ(none.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(AssetBundleManager::IsInitialized());

    AssetBundleSetting::SetIsUseAssetBundle(false);
    // A null caller was cancelled a moment ago and now completes, so the bundle switch is decided
    // before the caller is. The task succeeds yet nothing is loaded, which is why completion alone
    // does not mean initialized.
    auto off = AssetBundleManager::InitializeAsync(nullptr);
    ASSERT_TRUE(off.IsCompleted());
    EXPECT_NO_THROW(off.GetResult());
    EXPECT_FALSE(AssetBundleManager::IsInitialized());
    EXPECT_THROW(AssetBundleManager::GetAssetBundleNameByAssetPath("Sprite/apple.png"), Platform::KeyNotFoundException)
        << "lookups before the index is read fail";
}
