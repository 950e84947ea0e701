/*
 * Loads pictures, alone or with their voice recordings, from a bundle built on the spot, and
 * checks what arrives and how long it stays loaded. The fixture writes the pictures, the index,
 * the catalogue rows and the recordings into a scratch folder, points the asset and resource
 * settings at it and then starts the bundle manager and the voice player. Tests look a row up in
 * the catalogue, start a load for an owner and drive the engine until the task is done. The
 * reference list then shows who still holds a picture, and the player shows which voices are
 * loaded.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/AudioTestSupport.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/System/AssetLoader/AssetLoaderTestSupport.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"

using namespace MyProject;
using namespace AssetLoaderTest;
using Platform::TaskStatus;

namespace {

// The id has to be numeric, or std::stoi throws. It is padded to three digits, so id 1 names
// common_sprite/001_common_sprite.ogg, while the fixture writes that recording as .wav under the
// same stem.
CommonSpriteMaster Picture(const std::string& id, const std::string& name) {
    char voice[64];
    std::snprintf(voice, sizeof voice, "common_sprite/%03d_common_sprite.ogg", std::stoi(id));
    return CommonSpriteMaster(id, id, name, "", "", "", "", 5, {}, true, false, false, voice, "common_sprite", Platform::Color(), false);
}

// The list is keyed by the base path followed by the picture's path inside the bundle. The tests
// take -1 to mean that no entry is left.
int BundleAssetCount(const std::string& spritePath) {
    return CountOf(AssetLoader::LoadAssetInAssetBundleReferenceList(), std::string(AssetLoaderHooks::kAssetInAssetBundleBasePath) + "/" + spritePath);
}

// Pictures 1 and 2 in a bundle "pictures" with its index, the catalogue rows 1 to 3 (3 has no voice
// recording, 1 and 2 have one), and a registered voice player.
class CommonSpriteLoaderTest : public ::testing::Test {
protected:
    // The checks in here are EXPECT, because a fatal ASSERT returns from its function and cannot
    // be used in a constructor.
    CommonSpriteLoaderTest() {
        AssetBundleSetting::SetStreamingAssetsPath(dir.Path().string());
        const fs::path bundleDir = AssetBundleSetting::AssetBundleDirectoryName();
        fs::create_directories(dir / "src/common_sprite");
        fs::copy_file(FixtureDir() / "Bundles/sprites/Sprite/apple.png", dir / "src/common_sprite/id1.png");
        fs::copy_file(FixtureDir() / "Bundles/sprites/Sprite/banana.png", dir / "src/common_sprite/id2.png");
        fs::create_directories(bundleDir);
        // Packing starts at src, so the first picture is known as common_sprite/id1.png. The index
        // is made afterwards, because it is built from the finished bundle.
        EXPECT_EQ(RunBundleTool({"pack", (dir / "src").string(), (bundleDir / "pictures").string()}), 0);
        EXPECT_EQ(RunBundleTool({"index", AssetBundleSetting::AssetInAssetBundleDataListJsonPath(), (bundleDir / "pictures").string()}), 0);

        fs::create_directories(dir / "res/Master");
        // The stream is a temporary that closes at the end of the statement, so the whole table is
        // written before anything reads it.
        std::ofstream(dir / "res/Master/common_sprite.json")
            << MasterJson::ToTableText(std::vector<CommonSpriteMaster>{Picture("1", "りんご"), Picture("2", "ばなな"), Picture("3", "めろん")}, "test");
        AudioTest::WriteWav(dir / "res/Audio/Voice/common_sprite/001_common_sprite.wav", 2400);
        AudioTest::WriteWav(dir / "res/Audio/Voice/common_sprite/002_common_sprite.wav", 2400);
        Platform::Resources::SetRoot((dir / "res").string());
        // Rows and voice texts are shared by the whole process. They are refreshed only after the
        // new root is set, so that what an earlier test read is not used here.
        CommonSpriteMasterTable::ResetForTests();
        VoiceTextTable::Reload();

        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = AssetBundleManager::InitializeAsync(owner);
        EXPECT_TRUE(init.IsCompleted());
        // Completed does not mean successful: a failure of the initialisation would be thrown
        // here.
        init.GetResult();

        player = AudioTest::InstallVoicePlayer(2);
    }
    // Keeps the fixture's rows from reaching later tests. The body runs before the members are
    // destroyed, so the engine and the scratch folder still exist at this point.
    ~CommonSpriteLoaderTest() override {
        CommonSpriteMasterTable::ResetForTests();
        VoiceTextTable::Reload();
    }

    // Loads need frames to finish, so the engine is run until the task is done. A task that failed
    // throws from GetResult, so tests that expect a failure do not come through here.
    template <class T>
    T Await(Platform::Task<T>& task) {
        EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1'000'000));
        return task.GetResult();
    }

    // Members are built in this order: the output choice is in force before the engine starts, and
    // the node is created once there is an engine. They are destroyed in reverse, so the scratch
    // folder goes before the engine.
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    Platform::Engine engine;
    LoaderScope scope;
    ScratchDir dir;
    Platform::Node* node = Platform::Node::Create("Work");
    // Serves the tests only as a component that can own a load. It sits on node, so destroying
    // node ends this owner too.
    Platform::Component* owner = node->AddComponent<Platform::AudioSource>();
    VoicePlayer* player = nullptr;
};

}  // namespace

TEST_F(CommonSpriteLoaderTest, APictureLoadsByIdAndStaysUntilItsOwnerGoes) {
    auto apple = CommonSpriteLoader::LoadAsyncFromSpriteId(node, "1");
    auto sprite = Await(apple);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "id1");
    EXPECT_EQ(BundleAssetCount("common_sprite/id1.png"), 1);
    Platform::DestroyImmediate(node);
    EXPECT_EQ(BundleAssetCount("common_sprite/id1.png"), -1) << "released with its owner";
}

// Both calls must be complete on return, without a single frame, and must leave no reference
// behind.
TEST_F(CommonSpriteLoaderTest, NoRowOrAnUnknownIdGivesNothingWithoutLoading) {
    auto none = CommonSpriteLoader::LoadAsyncFromMaster(owner, nullptr);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.GetResult(), nullptr);
    auto unknown = CommonSpriteLoader::LoadAsyncFromSpriteId(node, "99");
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.GetResult(), nullptr);
    EXPECT_EQ(AssetLoader::LoadAssetInAssetBundleReferenceCount(), 0);
}

TEST_F(CommonSpriteLoaderTest, OneRowForTwoOwnersIsOnePictureReleasedWhenBothAreGone) {
    const CommonSpriteMaster* apple = CommonSpriteMasterTable::FindByCommonSpriteId("1");
    Platform::Node* second = Platform::Node::Create("Second");
    // Both loads are started before either is awaited, so sharing has to work for requests made
    // side by side. Each owner holds one reference, which gives 2, then 1, then no entry.
    auto a = CommonSpriteLoader::LoadAsyncFromMaster(node, apple);
    auto b = CommonSpriteLoader::LoadAsyncFromMaster(second, apple);
    auto first = Await(a);
    EXPECT_EQ(Await(b), first);
    EXPECT_EQ(BundleAssetCount("common_sprite/id1.png"), 2);
    Platform::DestroyImmediate(node);
    EXPECT_EQ(BundleAssetCount("common_sprite/id1.png"), 1);
    Platform::DestroyImmediate(second);
    EXPECT_EQ(BundleAssetCount("common_sprite/id1.png"), -1);
}

TEST_F(CommonSpriteLoaderTest, ListsLoadInRowOrderWithNothingForMissingRows) {
    const auto rows = std::vector<const CommonSpriteMaster*>{CommonSpriteMasterTable::FindByCommonSpriteId("2"), nullptr,
                                                             CommonSpriteMasterTable::FindByCommonSpriteId("1")};
    auto load = CommonSpriteLoader::LoadAsyncFromMasters(owner, rows);
    auto sprites = Await(load);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->Name(), "id2");
    // A null row keeps its place in the result, so a picture can be matched to its row by index.
    EXPECT_EQ(sprites[1], nullptr);
    EXPECT_EQ(sprites[2]->Name(), "id1");
    EXPECT_EQ(player->LoadedCount(), 0u) << "pictures only";
}

TEST_F(CommonSpriteLoaderTest, WithVoicesTheSamePictureArrivesAndTheVoiceIsLoadedForLater) {
    const CommonSpriteMaster* apple = CommonSpriteMasterTable::FindByCommonSpriteId("1");
    auto plain = CommonSpriteLoader::LoadAsyncFromMaster(owner, apple);
    auto plainSprite = Await(plain);
    auto withVoice = CommonSpriteLoader::LoadSpriteAndAudioClipAsync(owner, apple);
    EXPECT_EQ(Await(withVoice), plainSprite);
    EXPECT_TRUE(player->IsLoaded(VoicePlayer::GetAudioClipPath(*apple)));

    const auto rows = std::vector<const CommonSpriteMaster*>{CommonSpriteMasterTable::FindByCommonSpriteId("2"), apple};
    auto both = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(owner, rows);
    auto sprites = Await(both);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1], plainSprite);
    // The voice of row 1 came with the earlier call and is not counted again: that one and the new
    // voice of row 2 make 2.
    EXPECT_EQ(player->LoadedCount(), 2u);
    // Playing the name now needs no load: the handle comes back in the same frame.
    auto play = VoicePlayer::PlayAsync(owner, *rows[0]);
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(CommonSpriteLoaderTest, AnEmptyListLeavesTheVoicePlayerAlone) {
    auto load = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(owner, {});
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.GetResult().empty());
    EXPECT_EQ(player->LoadedCount(), 0u);
}

TEST_F(CommonSpriteLoaderTest, ADestroyedOwnerCancelsAndAFailedPictureFailsTheLoadWithItsVoice) {
    Platform::Node* gone = Platform::Node::Create("Gone");
    auto* goneOwner = gone->AddComponent<Platform::AudioSource>();
    Platform::DestroyImmediate(gone);
    auto cancelled = CommonSpriteLoader::LoadAsyncFromMaster(goneOwner, CommonSpriteMasterTable::FindByCommonSpriteId("1"));
    // No frame runs in between, so the call itself has to notice that the owner is gone and return
    // a cancelled task.
    EXPECT_EQ(cancelled.Status(), TaskStatus::Canceled);

    // Row 3 has a picture path the bundle index does not know: the loader refuses it.
    auto failed = CommonSpriteLoader::LoadSpriteAndAudioClipAsync(owner, CommonSpriteMasterTable::FindByCommonSpriteId("3"));
    // Await is not used, as its GetResult would throw before the status could be checked.
    EXPECT_TRUE(engine.RunUntil([&] { return failed.IsCompleted(); }, 1'000'000));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_ANY_THROW(failed.GetResult());
}

TEST_F(CommonSpriteLoaderTest, AnyRowWithPictureAndVoiceLoadsBothThroughTheContracts) {
    const CommonSpriteMaster* banana = CommonSpriteMasterTable::FindByCommonSpriteId("2");
    // The row comes first and the owner second, the other way round from CommonSpriteLoader.
    // Nothing was loaded before in this test, so the voice can only come from this call.
    auto load = LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*banana, owner);
    auto sprite = Await(load);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "id2");
    EXPECT_TRUE(player->IsLoaded(VoicePlayer::GetAudioClipPath(*banana)));
}
