/*
 * Checks how a theme work's stage list is built, packed, loaded and joined with the child's own
 * theme and record. Source JSON goes through the build script into files, the files go into a
 * bundle with an index, and LoadThemeWorkStageDatas reads the list back through the asset bundle
 * manager. The stages of one load share one record, while a further load gives new stages and a
 * new record. A separate test runs the build script alone for the sources it must refuse.
 */
#include "Base/Scripts/System/Data/PlayerDataStageListExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetBundle.h"
#include "Tests/Base/Scripts/System/AssetLoader/AssetLoaderTestSupport.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
namespace fs = std::filesystem;

// Stage lists built by the build's own script from a readable source, packed into a bundle with its index.
class StageListTest : public CollectionsTest::StoreFixture {
protected:
    // Members are built in the order they are declared and destroyed in reverse, so this scope has
    // to stand before the tables: the root set last is the one in force.
    AssetLoaderTest::LoaderScope scope;
    // The loader scope points the resources at its fixtures; the collections need the shipped tables.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    AssetLoaderTest::ScratchDir dir;

    // Runs the full path from source to loadable bundle. The order matters: the script's output is
    // what gets packed, the index is made from the finished bundle, and the manager is initialized
    // once both exist.
    void Pack(const fs::path& source) {
        const fs::path built = dir / "built";
        // Single quotes keep a path with spaces as one shell argument.
        const std::string cmd = "python3 '" + (AssetLoaderTest::RepoDir() / "scripts" / "build-theme-work-data.py").string() + "' '" + source.string() +
                                "' '" + built.string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // Set before the bundle directory and the index path are asked for, so that both lie in
        // the scratch folder.
        AssetBundleSetting::SetStreamingAssetsPath((dir / "streaming").string());
        const fs::path bundles = AssetBundleSetting::AssetBundleDirectoryName();
        fs::create_directories(bundles);
        ASSERT_EQ(AssetLoaderTest::RunBundleTool({"pack", built.string(), (bundles / "theme_work_data").string()}), 0);
        ASSERT_EQ(AssetLoaderTest::RunBundleTool({"index", AssetBundleSetting::AssetInAssetBundleDataListJsonPath(), (bundles / "theme_work_data").string()}),
                  0);
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        Finish(AssetBundleManager::InitializeAsync(owner));
    }
    void PackText(const std::string& json) {
        const fs::path source = dir / "source.json";
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the script reads it.
        std::ofstream(source) << json;
        Pack(source);
    }
    void TearDown() override {
        // Runs after each test of this fixture, also after failed or cancelled loads, so a path
        // that forgets to release its asset is caught there too.
        EXPECT_EQ(AssetLoader::LoadAssetInAssetBundleReferenceCount(), 0) << "the file is let go once read";
        StoreFixture::TearDown();
    }
};

TEST_F(StageListTest, TheShippedListsGiveFortyStagesInFileOrderOverOneRecord) {
    Pack(AssetLoaderTest::RepoDir() / "Resources" / "MasterSource" / "theme_work_data.json");
    EXPECT_GE(child->ThemeWorkDatas().size(), 6u) << "the menu offers at least six theme works";
    // Every theme a folder lists is one the child has, so no folder shows an empty place.
    for (const auto& folder : child->GetThemeWorkFolderDatas())
        for (const ThemeWorkLinkedData& link : folder->ThemeWorkLinkedDatas()) EXPECT_NE(link.ThemeWorkData(), nullptr) << folder->ThemeWorkFolderName();
    for (const ThemeWorkData* theme : child->ThemeWorkDatas()) {
        // Created anew for each theme, so the single load expected at the end of the loop body
        // belongs to this theme alone.
        CollectionsTest::NetworkWatch watch;
        auto stages = Finish(PlayerDataExtensionMethods::LoadThemeWorkStageDatas(child, owner, *theme));
        // Fatal, because the loop compares each stage with the first one.
        ASSERT_EQ(stages.size(), 40u) << theme->ThemeWorkId();
        for (size_t k = 0; k < stages.size(); ++k) {
            EXPECT_EQ(stages[k]->StageNumber(), static_cast<int>(k + 1));
            EXPECT_EQ(&stages[k]->ThemeWorkData(), theme);
            // All forty stages point at one record, which is why one record load is enough for the
            // list.
            EXPECT_EQ(stages[k]->ThemeWorkRecord(), stages[0]->ThemeWorkRecord());
            EXPECT_NE(stages[k]->WorkMaster(), nullptr) << "every stage plays a shipped work";
            EXPECT_GE(stages[k]->MissionNumber(), 1);
            EXPECT_LE(stages[k]->MissionNumber(), 10);
            // A number from 1 to 10 is not enough: the lookup must also find that mission for this
            // work.
            EXPECT_NO_THROW(WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(stages[k]->WorkId(), MissionNumber(stages[k]->MissionNumber())))
                << theme->ThemeWorkId() << " stage " << k + 1 << ": " << stages[k]->WorkId().Value() << " has no such mission";
        }
        EXPECT_EQ(watch.taken, (std::vector<std::string>{"LoadThemeWorkRecord"}));
    }
}

TEST_F(StageListTest, EntriesBecomeStagesAndEveryCallLoadsAfresh) {
    // Each stage entry is a pair of work id and mission number; its place in the array gives the
    // stage number.
    PackText(R"({"themes":[{"themeWorkId":"theme_moji_1","stages":[["select_hiragana_1",3],["number_addition_lack_1",1]]}]})");
    CollectionsTest::NetworkWatch watch;
    auto stages = Finish(PlayerDataExtensionMethods::LoadThemeWorkStageDatas(child, owner, "theme_moji_1"));
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->WorkId(), WorkId("select_hiragana_1"));
    EXPECT_EQ(stages[0]->MissionNumber(), 3);
    EXPECT_EQ(stages[1]->WorkId(), WorkId("number_addition_lack_1"));
    EXPECT_EQ(stages[1]->MissionNumber(), 1);
    // The place in the list, counted from 1, and not the mission number, which is 1 for this
    // entry.
    EXPECT_EQ(stages[1]->Number(), 2);

    // A write through one stage shows in every stage of the list.
    Finish(stages[0]->AddThemeWorkPlayLogAsync(owner, WorkResult::AllCorrect));
    // Index 0 is the flag of stage 1. It is read through the second stage to show that the write
    // reached the shared record.
    EXPECT_TRUE(stages[1]->ThemeWorkRecord()->Completes()[0]);

    auto again = Finish(PlayerDataExtensionMethods::LoadThemeWorkStageDatas(child, owner, "theme_moji_1"));
    // The first list is still held, so different addresses mean new objects and not reused memory.
    EXPECT_NE(again[0], stages[0]);
    EXPECT_NE(again[0]->ThemeWorkRecord(), stages[0]->ThemeWorkRecord());
    EXPECT_EQ(std::count(watch.taken.begin(), watch.taken.end(), "LoadThemeWorkRecord"), 2);
}

TEST_F(StageListTest, MissingListsUnknownThemesAndBrokenFilesFailTheLoad) {
    // Packs one list, for a theme the child does not have, so the two calls below fail for
    // opposite reasons.
    PackText(R"({"themes":[{"themeWorkId":"theme_extra","stages":[["select_hiragana_1",1]]}]})");
    auto expectFailure = [&](const std::string& themeId) {
        auto task = PlayerDataExtensionMethods::LoadThemeWorkStageDatas(child, owner, themeId);
        EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 100'000)) << themeId;
        // The failure arrives through the returned task and not as an exception from the call, so
        // the status is checked.
        EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted) << themeId;
    };
    expectFailure("theme_moji_1");  // no such file in the bundles
    expectFailure("theme_extra");   // a file, but the child has no such theme
}

TEST_F(StageListTest, AGoneOwnerEndsTheLoadCancelled) {
    Pack(AssetLoaderTest::RepoDir() / "Resources" / "MasterSource" / "theme_work_data.json");
    // The owner is destroyed before the load starts, with a valid list in place, so its absence is
    // the sole reason for the outcome.
    Platform::DestroyImmediate(ownerNode);
    auto task = PlayerDataExtensionMethods::LoadThemeWorkStageDatas(child, owner, "theme_moji_1");
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1000));
    // Cancellation has its own exception type, which keeps it apart from the faulted loads above.
    EXPECT_THROW(task.GetResult(), Platform::OperationCanceledException);
}

// Needs neither a child nor a bundle, so it stands outside the fixture and looks at the script's
// exit status and files.
TEST(ThemeStageListBuild, RefusesThemeIdsThatCouldLeaveTheFolderAndBrokenStages) {
    AssetLoaderTest::ScratchDir dir;
    const std::string script = (AssetLoaderTest::RepoDir() / "scripts" / "build-theme-work-data.py").string();
    auto run = [&](const std::string& json) {
        // Opening the stream truncates the file, so each case replaces the one before it.
        std::ofstream(dir / "source.json") << json;
        // Error output is dropped because the refusals are expected; the exit status carries the
        // result.
        const std::string cmd = "python3 '" + script + "' '" + (dir / "source.json").string() + "' '" + (dir / "out").string() + "' 2> /dev/null";
        return std::system(cmd.c_str());
    };
    // In order: an id that climbs out of the folder, an id with a separator, mission 11 where 10
    // is the highest, a stage without a mission number, and one id listed twice.
    const char* refused[] = {
        R"({"themes":[{"themeWorkId":"../evil","stages":[["a",1]]}]})",
        R"({"themes":[{"themeWorkId":"a/b","stages":[["a",1]]}]})",
        R"({"themes":[{"themeWorkId":"t","stages":[["a",11]]}]})",
        R"({"themes":[{"themeWorkId":"t","stages":[["a"]]}]})",
        R"({"themes":[{"themeWorkId":"t","stages":[]},{"themeWorkId":"t","stages":[]}]})",
    };
    for (const char* json : refused) EXPECT_NE(run(json), 0) << json;
    // Lists are written to TextAsset/theme_work_data, so the id ../evil would have landed one
    // level up, at this path.
    EXPECT_FALSE(fs::exists(dir / "out" / "TextAsset" / "evil.json"));
    // Fatal, since the later check that the file disappears means nothing unless this run has made
    // it.
    ASSERT_EQ(run(R"({"themes":[{"themeWorkId":"t","stages":[["a",1]]}]})"), 0);
    EXPECT_TRUE(fs::exists(dir / "out" / "TextAsset" / "theme_work_data" / "t.json"));
    // A theme dropped from the source loses its file.
    ASSERT_EQ(run(R"({"themes":[]})"), 0);
    // The second run uses the same output folder, so the file is gone only if the script clears
    // out old lists.
    EXPECT_FALSE(fs::exists(dir / "out" / "TextAsset" / "theme_work_data" / "t.json"));
}

}  // namespace
