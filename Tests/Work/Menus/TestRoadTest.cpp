// The road a child takes to a comprehension test, every screen from its scene file as the app registers
// them and every tap a mouse's SDL events: title, mode select, work select, the tests' button, a folder,
// its level select, the level, its result and back, with the best result and badge on the level and on
// the folder. A level left half-way stores nothing, and what was stored is still there after a restart.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderButtonGridView.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelCellScrollRect.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/PreviewPanel.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectScene.h"
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Base/Scripts/Scene/Common/Common/ComprehensionTestBadgeIcon/ComprehensionTestBadgeIcon.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/Menus/MenuRoad.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/PlayedDevices.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using Badge = ComprehensionTestBadgeType;

// Mode select waits for voices made on the wall clock, and the questions are read by a worker.
constexpr int kSceneFrames = 200000;

using MenuRoad::ChildButton;
using MenuRoad::IsUp;
using MenuRoad::SceneOf;

// Both are null while the screen is missing or on its way out, so a wait on them cannot be met by
// the screen that is just being left.
ComprehensionTestFolderSelectScene* Folders() { return SceneOf<ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene"); }
ComprehensionTestLevelSelectScene* Levels() { return SceneOf<ComprehensionTestLevelSelectScene>("ComprehensionTestLevelSelectScene"); }

// Null when the screen, its grid or the folder is missing. Cells without data are passed over,
// since they stand for no folder at the moment.
ComprehensionTestFolderButtonCell* FolderCell(const std::string& folderId) {
    if (!Folders() || !Folders()->GridView()) return nullptr;
    for (auto* cell : Folders()->GridView()->Cells())
        if (cell->Data() && cell->Data()->ComprehensionTestFolderId() == folderId) return cell;
    return nullptr;
}

// Finds a level's cell as FolderCell finds a folder's. A level that no cell holds at the moment
// gives null, even if the level exists.
ComprehensionTestLevelCell* LevelCell(const std::string& levelId) {
    if (!Levels() || !Levels()->ScrollRect()) return nullptr;
    for (auto* cell : Levels()->ScrollRect()->Cells())
        if (cell->Data() && cell->Data()->ComprehensionTestId() == levelId) return cell;
    return nullptr;
}

// The badge an icon shows: its type once its picture is on, NONE while hidden.
Badge ShownBadge(const ComprehensionTestBadgeIcon* icon) {
    // The type may not have been set yet, so it is tested before it is read.
    if (!icon || !icon->BadgeType() || *icon->BadgeType() == Badge::NONE) return Badge::NONE;
    auto* image = icon->GetNode()->GetComponent<Platform::UI::Image>();
    // A type alone is not enough. An icon that is inactive, switched off or still without a sprite
    // shows the child nothing, and so counts as NONE.
    if (!icon->GetNode()->ActiveInHierarchy() || !image || !image->Enabled() || !image->sprite()) return Badge::NONE;
    return *icon->BadgeType();
}

// The icon is looked for among inactive children too, and whether it can be seen is left to
// ShownBadge. A level without a cell gives NONE, the same as a level without a badge.
Badge LevelCellBadge(const std::string& levelId) {
    ComprehensionTestLevelCell* cell = LevelCell(levelId);
    return cell ? ShownBadge(cell->GetNode()->GetComponentInChildren<ComprehensionTestBadgeIcon>(true)) : Badge::NONE;
}

// A missing text comes back as a sentence that holds the path, so a failed comparison says at once
// what could not be found.
std::string TextAt(const std::string& path) {
    Platform::Node* node = Platform::UITestInput::Find(path);
    auto* text = node ? node->GetComponent<Platform::Text>() : nullptr;
    return text ? text->text() : "(no text at " + path + ")";
}

// A node that does not exist counts as not shown, the same as one that is inactive.
bool Shown(const std::string& path) {
    Platform::Node* node = Platform::UITestInput::Find(path);
    return node && node->ActiveInHierarchy();
}

// One long road through a single fixture. The stores lie in a folder of the fixture's own, apart
// from the player, so the test can throw the player away and open the same stores again.
class TestRoad : public ::testing::Test {
protected:
    TestRoad() {
        Platform::Log::SetEcho(false);
        // Errors and exceptions are gathered from the very start, so that a wait which times out
        // can tell what went wrong on the way. The callback holds on to this fixture and has to be
        // taken off again before the fixture goes.
        m_logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error || type == Platform::LogType::Exception) errors.push_back(message);
        });
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        // Each menu on the road is built from its own scene file, with the global instances'
        // creator placed ahead of the scene's nodes.
        for (const char* name : {"TitleScene", "ModeSelectScene", "WorkSelectScene", "ComprehensionTestFolderSelectScene", "ComprehensionTestLevelSelectScene"})
            player->Engine().Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name)](
                                                         Platform::Scene& scene) {
                Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
                build(scene);
            });
        // The first of the played devices is enough here, as the road is about the order of the
        // screens and what they store, not about their shape.
        player->PlayAs(kPlayedDevices[0].device);
    }
    ~TestRoad() override {
        // The body of a destructor runs before the members are destroyed, so the callback is gone
        // before the list it writes to, and messages logged while the player is torn down are no
        // longer gathered.
        Platform::Log::Unsubscribe(m_logId);
        Platform::Log::SetEcho(true);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = kSceneFrames) { return player->Engine().RunUntil(done, maxFrames); }
    // A screen takes taps once its entrance is over.
    bool Settled() {
        // The result is not looked at here, because the last line gives the answer: a block that
        // never lifted, or one that came back during the 60 frames, makes this false.
        RunUntil([] { return !TapBlocker::IsBlock(); }, kSceneFrames);
        player->Engine().Step(60);
        return !TapBlocker::IsBlock();
    }
    // One message to a line, and an empty string when there were none, which is what the check at
    // the end of the road compares with.
    std::string Errors() const {
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        return all;
    }

    // Outlives the player, both when the fixture is destroyed and in the test, where the player is
    // dropped early and the same path is opened again.
    TestSupport::TempFolder stores{"myproject-test-road-stores"};
    std::unique_ptr<WorkPlayerSupport::LevelPlayer> player =
        std::make_unique<WorkPlayerSupport::LevelPlayer>(TestWork::AllContents(), stores.Path());
    std::vector<std::string> errors;

private:
    uint64_t m_logId = 0;
};

TEST_F(TestRoad, FromTheTitleToAFinishedLevelWhoseBestAndBadgeShowAndOutliveALevelLeftHalfWayAndARestart) {
    // The layer belongs to the player, so this reference must not be used once the player has been
    // reset.
    FacadeTest::AccountLayer& layer = player->Player().Layer();
    layer.SignIn();
    // The id is kept as a string because it is needed again after the restart, when the objects
    // that gave it are gone.
    const std::string childId = UserDataTest::Done(layer.Manager().GetUser()->AddPlayer("はな", 4, 2, 0));
    SceneBaseLoader::Load(std::make_shared<TitleSceneData>(nullptr, UserDataManagerWrapper::GetUser(), true, true, std::nullopt));
    // The title can be up before its row of children is filled, so the wait asks for the child's
    // button as well.
    ASSERT_TRUE(RunUntil([] { return IsUp<TitleScene>("TitleScene") && ChildButton(); })) << Errors();
    ASSERT_TRUE(Settled());
    Platform::UITestInput::Tap(ChildButton());

    // From here on each step has the same form: wait until the next screen is initialised, wait
    // until it takes taps, then tap. A tap made before that would be lost and the next wait would
    // run out.
    ASSERT_TRUE(RunUntil([] { return IsUp<ModeSelectScene>("ModeSelectScene"); })) << Errors();
    EXPECT_FALSE(Shown("Canvas/Buttons/ComprehensionTestButton")) << "mode select keeps its test button hidden";
    ASSERT_TRUE(Settled());
    Platform::UITestInput::Tap("Canvas/Buttons/WorkSelectButton");

    ASSERT_TRUE(RunUntil([] { return IsUp<WorkSelectScene>("WorkSelectScene"); })) << Errors();
    ASSERT_TRUE(Settled());
    Platform::UITestInput::Tap("Canvas/ComprehensionTestButton");

    // The first folder the grid shows, its first level, and the finder its question class registered.
    ASSERT_TRUE(RunUntil([] { return Folders() && Folders()->IsInitialized(); })) << "the tests' button opens the folders\n" << Errors();
    ASSERT_TRUE(Settled());
    const ComprehensionTestFolderData* folder = nullptr;
    // The first match is kept, because the test for null stops later cells from replacing it.
    // Cells that are inactive or without data are not what the child sees, so they are passed
    // over.
    for (auto* cell : Folders()->GridView()->Cells())
        if (!folder && cell->Data() && cell->GetNode()->ActiveInHierarchy()) folder = cell->Data();
    ASSERT_NE(folder, nullptr) << "the grid shows a folder";
    // Folder and level are remembered by their ids, which stay good across the changes of screen
    // and the restart, while the data objects belong to what is loaded now.
    const std::string folderId = folder->ComprehensionTestFolderId();
    ASSERT_FALSE(folder->ComprehensionTestDatas().empty());
    const std::string levelId = folder->ComprehensionTestDatas()[0]->ComprehensionTestId();
    const PlayableLevel* playable = nullptr;
    for (const PlayableLevel& row : PlayableLevels())
        if (row.levelId == levelId) playable = &row;
    // Needs both a row for the level and a finder that can answer its questions. The message tells
    // the two cases apart: the row's own reason when a row exists, otherwise that the level is not
    // playable.
    ASSERT_TRUE(playable && playable->finder) << levelId << (playable ? " " + playable->unanswered : " is not playable");
    // The starting point for the check at the end of the road, where the same place on the
    // folder's button has to show the badge that was earned.
    EXPECT_EQ(ShownBadge(FolderCell(folderId)->BadgeIcons()[0].Get()), Badge::NONE) << "a fresh child holds no badge";
    Platform::UITestInput::Tap(FolderCell(folderId)->GetNode()->Find("Content/Button"));

    // The preview is built after the screen, so its controller is waited for too before the level
    // is started.
    ASSERT_TRUE(RunUntil([] { return Levels() && Levels()->IsInitialized() && Levels()->Preview()->ControllerNode(); })) << Errors();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Levels()->SelectedComprehensionTestData()->ComprehensionTestId(), levelId) << "the folder's first level";
    EXPECT_FALSE(Shown("Canvas/Preview/HighScore")) << "never played: no score";
    Platform::UITestInput::Tap("Canvas/StartButton");

    // Every question right but the second.
    ASSERT_TRUE(player->Attach(levelId)) << player->Failure();
    const int count = player->QuestionCount();
    // The second question is the one to be missed, so the level needs at least two; expected[1]
    // below would be out of range otherwise.
    ASSERT_GE(count, 2);
    // The answer is right except at k == 1. With five questions that gives right, wrong, right,
    // right, right.
    for (int k = 0; k < count; ++k) ASSERT_TRUE(player->PlayQuestion(playable->finder(), k != 1)) << player->Failure();
    const WorkPlayerSupport::LevelResult result = player->Finish();
    ASSERT_EQ(result.failure, "");
    // Filled with CORRECT and then changed at index 1, the same place the loop above answered
    // wrongly. The order is compared and not just the number, so a mark on the wrong question is
    // caught.
    std::vector<R> expected(static_cast<size_t>(count), R::CORRECT);
    expected[1] = R::INCORRECT;
    EXPECT_EQ(result.answered, expected);
    EXPECT_EQ(result.cellResults, expected) << "a cell per question, marked as answered";
    // Score and badge are worked out from the count instead of being written down, so the test
    // holds for whichever level comes first. With five questions they are taken for 4 right out of
    // 5, and each screen below has to show the same two values.
    const int score = ComprehensionTestBadgeTypeExtensionMethods::GetScore(count - 1, count);
    const Badge badge = ComprehensionTestBadgeTypeExtensionMethods::GetBadgeType(score);
    EXPECT_EQ(TextAt("Canvas/Score/Value"), std::to_string(score)) << "the score of the answers given";
    ASSERT_TRUE(Settled());
    Platform::Node* scoreBadge = Platform::UITestInput::Find("Canvas/Score/Badge");
    // Without a badge node this passes null, which ShownBadge reads as NONE, so a missing node
    // shows up as a failed comparison and not as a crash.
    EXPECT_EQ(ShownBadge(scoreBadge ? scoreBadge->GetComponent<ComprehensionTestBadgeIcon>() : nullptr), badge) << "and the badge it earns";
    // Read from the store and not from the screen: one question was missed, so one less than the
    // count is kept.
    EXPECT_EQ(result.storedCorrectCount, count - 1) << "the best is stored";

    ASSERT_TRUE(Settled());
    Platform::UITestInput::Tap("Canvas/Buttons/QuitButton");
    ASSERT_TRUE(RunUntil([] { return Levels() && Levels()->IsInitialized(); })) << "quit goes back to the level select\n" << Errors();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Levels()->SelectedComprehensionTestData()->ComprehensionTestId(), levelId) << "on the level just played";
    // Seen on the level's cell, while the two checks after it look at the preview; the two are
    // drawn by different parts of the screen and can go wrong separately.
    EXPECT_EQ(LevelCellBadge(levelId), badge) << "the level shows its badge";
    EXPECT_TRUE(Shown("Canvas/Preview/HighScore"));
    EXPECT_EQ(TextAt("Canvas/Preview/HighScore/Value"), std::to_string(score)) << "and its best score";

    // Left after one right answer: nothing is stored and the best stays.
    Platform::UITestInput::Tap("Canvas/StartButton");
    // Starting the level again is a new play, so the player has to be attached to it anew.
    ASSERT_TRUE(player->Attach(levelId)) << player->Failure();
    ASSERT_TRUE(player->PlayQuestion(playable->finder(), true)) << player->Failure();
    ASSERT_TRUE(Settled());
    // One right answer has been given and the level is not finished, so Back has to ask first
    // instead of leaving at once.
    Platform::UITestInput::Tap("Canvas/WorkHeader/Side/BackButton");
    WorkCommon::BackCheckDialog* ask = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        Platform::Node* node = Platform::UITestInput::Find("Canvas/BackCheckDialog");
        // The pointer is kept outside the lambda and set on each try, so it holds the dialog that
        // met the condition when the wait ends.
        ask = node ? node->GetComponent<WorkCommon::BackCheckDialog>() : nullptr;
        return ask && ask->IsOpen() && !TapBlocker::IsBlock();
    }, 6000)) << "the child is asked before leaving";
    // Its buttons answer once its spoken question has started, which the speech service makes on the wall clock.
    for (int tries = 0; tries < 2000 && ask->IsOpen(); ++tries) {
        // The tap is repeated until the dialog closes, with 10 frames between tries. The 2000
        // tries come to 20000 frames at most, after which the wait below decides whether leaving
        // worked.
        Platform::UITestInput::Tap(ask->OkButton()->GetNode());
        player->Engine().Step(10);
    }
    ASSERT_TRUE(RunUntil([] { return Levels() && Levels()->IsInitialized(); })) << "leaving goes back to the level select\n" << Errors();
    ASSERT_TRUE(Settled());
    // The half-played level is looked for in three places: the cell's badge, the preview's score
    // and the store. None of them may have moved from what the first play left.
    EXPECT_EQ(LevelCellBadge(levelId), badge) << "the badge stays";
    EXPECT_EQ(TextAt("Canvas/Preview/HighScore/Value"), std::to_string(score)) << "the best stays";
    EXPECT_EQ(layer.Child(childId)->GetComprehensionTestCorrectAnswerCount(levelId), count - 1) << "the store keeps the best";

    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(RunUntil([] { return Folders() && Folders()->IsInitialized(); })) << Errors();
    ASSERT_TRUE(Settled());
    // The folder had no badge on the way in, so what its first icon shows now comes from the level
    // just played.
    EXPECT_EQ(ShownBadge(FolderCell(folderId)->BadgeIcons()[0].Get()), badge) << "the folder's button shows the level's badge";
    // The child has finished one level in all, so the medal count is 1 if that level earned gold
    // and 0 otherwise.
    const int golds = badge == Badge::GOLD ? 1 : 0;
    EXPECT_EQ(TextAt("Canvas/Header/Counts/MedalCount"), std::to_string(golds));
    // After a level has been played, the folders' Back still returns to the work select.
    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(RunUntil([] { return IsUp<WorkSelectScene>("WorkSelectScene"); })) << "the folders lead back to the work select\n" << Errors();
    // Checked while the player is still alive, over the whole road up to here: any error or
    // exception logged on the way fails the test, even if each screen came up.
    EXPECT_EQ(Errors(), "");

    // After a restart the store still has the best, and the child's levels read it back with the badge.
    player.reset();
    // The first engine went with the player, so a new one is made, and a second account layer is
    // opened on the same folder. What it finds can only come from what was stored there.
    Platform::Engine engine;
    FacadeTest::AccountLayer again(stores.Path());
    ASSERT_TRUE(UserDataTest::Done(again.Manager().Initialize(false)));
    // The child's data is built new from the store, so nothing that was held in memory during the
    // road can make these checks pass.
    const std::shared_ptr<PlayerData> child = PlayerData::Create(again.Child(childId));
    const ComprehensionTestData* level = ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(child->ComprehensionTestDatas(), levelId);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->CorrectAnswerCount(), count - 1) << "the best survives a restart";
    // The badge is compared with the one the screens showed, which ties the stored count to the
    // same result as before the restart.
    EXPECT_EQ(level->BadgeType(), badge) << "and so does its badge";
}

}  // namespace
}  // namespace MyProject
