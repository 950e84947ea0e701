// The first road a child takes, every screen from its scene file as the app registers them: title, mode
// select, work select, mission select, the first addition work, the seal choice and back. What it leaves in
// the store must still be there after a restart. MYPROJECT_SCREENSHOT_DIR=<folder> keeps a picture of
// each screen.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectScene.h"
#include "Base/Scenes/TitleScene/Scripts/UI/PlayerButton.h"
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scenes/MissionSelectScene/MissionSelectTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Menus/MenuRoad.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The same id is looked up in the work grid, checked on mission select and used as the filter when
// the store is read, so the road and the stored values always speak of one work.
constexpr const char* kWork = "number_addition_and_1";
// Mode select waits for voices made on the wall clock, and the work's tasks are read by a worker.
constexpr int kSceneFrames = 200000;
// A picture read by a worker; each of these frames draws the whole screen.
constexpr int kPictureFrames = 3000;

using MenuRoad::IsUp;
using MenuRoad::SceneOf;

// The visible main-grid cell of a work.
WorkFileOrFolderButtonCell* WorkCell(const std::string& workId) {
    // Gives null when the grid is not up, when no cell holds the work, or when its cell is not
    // visible, so a caller can ask again on the next frame instead of failing.
    Platform::Node* grid = Platform::UITestInput::Find("Canvas/Grid");
    auto* view = grid ? grid->GetComponent<WorkFileOrFolderButtonGridView>() : nullptr;
    if (!view) return nullptr;
    for (auto* cell : view->Cells()) {
        // The data of a hidden cell is never looked at, so a cell that is out of use cannot match
        // with what it last showed. Folders are ruled out before the work id is read.
        const WorkFileOrFolderData* data = cell->IsVisible() ? cell->Data() : nullptr;
        if (data && !data->IsFolder() && data->WorkId().Value() == workId) return cell;
    }
    return nullptr;
}

// The pictures come from a worker, so a screen shows them some frames after it is up: the first child
// avatar under root that shows none yet, "" once all do.
std::string AvatarWithoutPicture(const std::string& root) {
    // The answer is text rather than a bool so that the same call serves as the wait's condition
    // and as the failure message. A missing root also gives text, which keeps a wait going while
    // the screen is still being built.
    Platform::Node* node = Platform::UITestInput::Find(root);
    if (!node) return root + " is not there";
    const std::vector<PlayerIconBase*> icons = node->GetComponentsInChildren<PlayerIconBase>();
    // Without this check a root with no avatars would fall through the loop and return "", which
    // callers read as every picture being there.
    if (icons.empty()) return "no avatar under " + root;
    for (PlayerIconBase* icon : icons)
        if (!icon->Image()->Enabled() || !icon->Image()->sprite()) return icon->GetNode()->Name();
    return "";
}

// Takes null, so the result of WorkCell can be passed straight in. The image must be enabled as
// well as hold a sprite, since either alone would leave nothing to see.
bool ThumbnailShown(WorkFileOrFolderButtonCell* cell) {
    auto* thumbnail = cell ? cell->GetNode()->GetComponentInChildren<WorkThumbnailImage>() : nullptr;
    return thumbnail && thumbnail->Image()->Enabled() && thumbnail->Image()->sprite();
}

// Null while no such node or component exists. The node being there does not mean the choice is on
// show, so callers test IsOpen as well.
SealSelectDialog* SealDialog() {
    Platform::Node* node = Platform::UITestInput::Find("Canvas/Dialogs/SealSelectDialog");
    return node ? node->GetComponent<SealSelectDialog>() : nullptr;
}

// What the store holds for the child and the work.
struct Stored {
    // These defaults are also what a child who never played reads as: not completed, no seal, no
    // logs, no plays. A seal of 0 means none.
    bool completed = false;
    int seal = 0;
    int playLogs = 0;
    int playLogSeal = 0;
    int playCount = 0;
};

// Reads through whichever account layer it is given and finds the child by id, so the same reading
// can be made in the first run and again over the same folder after the restart.
Stored ReadStore(FacadeTest::AccountLayer& layer, const std::string& childId) {
    Stored stored;
    std::shared_ptr<IPlayer> child = layer.Child(childId);
    if (const auto record = UserDataTest::Done(child->LoadSelectionWorkRecord(kWork))) {
        // The lists have one entry for each mission, and index 0 is mission 1. An empty list
        // counts as not completed and, on the next line, as no seal.
        stored.completed = !record->Completes().empty() && record->Completes()[0];
        stored.seal = record->Seals().empty() ? 0 : record->Seals()[0];
    }
    for (const auto& log : UserDataTest::Done(child->LoadSelectionWorkPlayLog()))
        if (log->WorkId() == kWork && log->MissionNumber() == 1) {
            // Each matching log is counted and the last one's seal is kept, so the seal speaks for
            // the play only when the count is 1. The test checks both.
            ++stored.playLogs;
            stored.playLogSeal = log->SealId();
        }
    // Adds up the counts of all stored days. In a fresh store with a single play the sum is that
    // day's count, and a play booked twice or under two days would show as 2.
    for (const auto& [day, count] : UserDataTest::Done(child->LoadWorkPlayCounts())) stored.playCount += count->Count();
    return stored;
}

class FirstRoad : public ::testing::Test {
protected:
    // The members are built before this body runs, so the player and its engine are there when the
    // scenes are registered.
    FirstRoad() {
        Platform::Log::SetEcho(false);
        m_logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            // Only errors and exceptions are kept. They do not fail the test by themselves; they
            // are printed with a wait that runs out, to tell why a screen did not come up.
            if (type == Platform::LogType::Error || type == Platform::LogType::Exception) errors.push_back(message);
        });
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        // The seal choice's voice is not what this road is about.
        SealSelectDialog::OnPlayVoiceAsync = [](const SealSelectDialog*) -> Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> {
            co_return Sorvel::StoppableAudioHandle::Empty();
        };
        // Every scene on the road as the app registers it, over the player's stand-ins.
        for (const char* name : {"TitleScene", "ModeSelectScene", "WorkSelectScene", "MissionSelectScene", "WorkMixScene"})
            player->Engine().Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name)](
                                                         Platform::Scene& scene) {
                // Made ahead of the scene's own nodes, in each registered scene, so the road can
                // enter through any of them.
                Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
                build(scene);
            });
    }
    // The subscription must end here and not later: members go in reverse order, so the errors
    // list is destroyed before the player, and a message logged while the player is torn down
    // would be pushed into a dead list.
    ~FirstRoad() override {
        Platform::Log::Unsubscribe(m_logId);
        Platform::Log::SetEcho(true);
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = kSceneFrames) { return player->Engine().RunUntil(done, maxFrames); }
    void Shot(const std::string& name) {
        // With a window each picture moves the game on by 60 frames, and without one by none, so
        // no check may count on an exact number of frames since an earlier step.
        if (!window) return;
        player->Engine().Step(60);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / (name + ".png")).string());
    }
    std::string Errors() const {
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        return all;
    }

    // The window comes before the engine, so the engine draws into it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // The stores outlive the first run's account layer: the restart reads them.
    TestSupport::TempFolder stores{"myproject-road-stores"};
    // Held by pointer so the test can destroy the whole first run halfway through. It takes the
    // folder's path while being built, so it has to stay declared after the stores.
    std::unique_ptr<WorkPlayerSupport::WorkPlayer> player =
        std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents(), stores.Path());
    std::vector<std::string> errors;

private:
    uint64_t m_logId = 0;
};

TEST_F(FirstRoad, TitleToAFirstClearedMissionWithItsSealAndTheStoreKeepsItAfterARestart) {
    // This refers into the player and is dead once the player is reset. The child's id below is a
    // string of its own and stays good for the restart.
    FacadeTest::AccountLayer& layer = player->Layer();
    layer.SignIn();
    // As the app's child form adds one: with a title and an avatar.
    const std::string childId = UserDataTest::Done(layer.Manager().GetUser()->AddPlayer("はな", 4, 2, 0));
    SceneBaseLoader::Load(std::make_shared<TitleSceneData>(nullptr, UserDataManagerWrapper::GetUser(), true, true, std::nullopt));
    ASSERT_TRUE(RunUntil([] { return IsUp<TitleScene>("TitleScene"); })) << Errors();
    // A missing picture is noted but does not stop the road, unlike a screen that does not come
    // up, since the later steps need only the screen.
    EXPECT_TRUE(RunUntil([] { return AvatarWithoutPicture("FrontCanvas/PlayerButtonArray").empty(); }, kPictureFrames))
        << "the child's card shows the avatar: " << AvatarWithoutPicture("FrontCanvas/PlayerButtonArray");
    Shot("Road1_Title");
    Platform::Node* row = Platform::UITestInput::Find("FrontCanvas/PlayerButtonArray");
    ASSERT_NE(row, nullptr);
    Platform::Node* childButton = nullptr;
    // Takes the first active child of the row that carries a PlayerButton, passing over inactive
    // nodes and ones of another kind.
    for (int i = 0; i < row->ChildCount() && !childButton; ++i)
        if (Platform::Node* c = row->GetChild(i); c->ActiveSelf() && c->GetComponent<PlayerButton>()) childButton = c;
    ASSERT_NE(childButton, nullptr) << "the child's button";
    Platform::UITestInput::Tap(childButton);

    ASSERT_TRUE(RunUntil([] { return IsUp<ModeSelectScene>("ModeSelectScene"); })) << Errors();
    ASSERT_TRUE(layer.Manager().CurrentPlayerId());
    EXPECT_EQ(*layer.Manager().CurrentPlayerId(), childId) << "the tapped child plays";
    EXPECT_TRUE(RunUntil([] { return AvatarWithoutPicture("Canvas").empty(); }, kPictureFrames))
        << "mode select shows the child's avatar: " << AvatarWithoutPicture("Canvas");
    Shot("Road2_ModeSelect");
    Platform::UITestInput::Tap("Canvas/Buttons/WorkSelectButton");

    ASSERT_TRUE(RunUntil([] { return IsUp<WorkSelectScene>("WorkSelectScene"); })) << Errors();
    ASSERT_NE(WorkCell(kWork), nullptr) << "the shipped menu lists the work";
    // The cell is looked up afresh each frame rather than kept, so the wait does not hold on to a
    // cell the grid may have stopped using.
    EXPECT_TRUE(RunUntil([] { return AvatarWithoutPicture("Canvas").empty() && ThumbnailShown(WorkCell(kWork)); }, kPictureFrames))
        << "the avatar (" << AvatarWithoutPicture("Canvas") << ") and the work's thumbnail show";
    Shot("Road3_WorkSelect");
    Platform::UITestInput::Tap(WorkCell(kWork)->GetNode()->Find("Content/WorkFileButton"));

    using MissionSelectTest::FindMissionSelect;
    ASSERT_TRUE(RunUntil([] { return FindMissionSelect() && FindMissionSelect()->IsStarted(); })) << Errors();
    ASSERT_EQ(FindMissionSelect()->Work()->WorkId(), WorkId(kWork));
    auto buttons = FindMissionSelect()->ButtonArray()->Buttons();
    ASSERT_GE(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0]->IsSelectable());
    EXPECT_FALSE(buttons[1]->IsSelectable()) << "mission 2 waits for mission 1";
    Shot("Road4_MissionSelect");
    Platform::UITestInput::Tap(buttons[0]->Button()->GetNode());

    ASSERT_TRUE(player->Attach(WorkId(kWork), MissionNumber(1), [] { return FindMissionSelect() != nullptr; })) << player->Failure();
    Shot("Road5_Work");
    const WorkPlayerSupport::AnswerFinder finder = NumberAdditionWorkFinders::Layout1();
    // The second argument is the number of wrong taps to make first: 1 on the first task and 0 on
    // the other four, which gives the miss count of 1 checked below.
    ASSERT_TRUE(player->PlayTask(finder, 1)) << player->Failure();
    for (int task = 2; task <= 5; ++task) ASSERT_TRUE(player->PlayTask(finder, 0)) << player->Failure();
    const WorkPlayerSupport::PlayResult result = player->Finish();
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.missCount, 1) << "the one wrong tap";

    ASSERT_TRUE(RunUntil([] { return SealDialog() && SealDialog()->IsOpen(); }, 6000)) << "the seal choice opens\n" << Errors();
    player->Engine().Step(60);
    Shot("Road6_SealChoice");
    // Any seal will do. The first is tapped and its id is read back from the mission afterwards,
    // so the test does not depend on which seals are offered.
    Platform::UITestInput::Tap(SealDialog()->Buttons()[0]->GetNode());
    ASSERT_TRUE(MissionSelectTest::RunUntilStarted(player->Engine())) << Errors();
    ASSERT_TRUE(RunUntil([] { return FindMissionSelect()->MissionDatas()[0]->SealId() > 0; }, 600)) << "the seal is put on mission 1";
    const int seal = FindMissionSelect()->MissionDatas()[0]->SealId();
    EXPECT_TRUE(FindMissionSelect()->MissionDatas()[0]->IsCompletedAndAffixed());
    // Fetched again because the earlier buttons belong to the mission select that stood before the
    // work was played.
    buttons = FindMissionSelect()->ButtonArray()->Buttons();
    EXPECT_TRUE(buttons[1]->IsSelectable()) << "mission 2 is open";
    EXPECT_FALSE(buttons[2]->IsSelectable());
    auto* sealImage = buttons[0]->GetNode()->GetComponentInChildren<SealIcon>()->GetNode()->GetComponent<Platform::UI::Image>();
    ASSERT_TRUE(RunUntil([&] { return sealImage->sprite() != nullptr; }, kPictureFrames));
    EXPECT_EQ(sealImage->sprite(), Platform::Resources::Load<Platform::Sprite>(SealMasterTable::FindBySealId(seal)->GetSpriteResourcesPath(true)))
        << "the seal that popped on stays in its outlined form";
    // Today's count slides up from below the screen and rests at its bottom, clear of the mission buttons.
    Platform::Node* canvas = Platform::UITestInput::Find("Canvas");
    auto* countPanel = canvas->Find("WorkPlayCountPanel/MoveBase")->GetComponent<Platform::RectTransform>();
    const float screenBottom = canvas->GetComponent<Platform::RectTransform>()->GetWorldCorners()[0].y;
    // Corner 0 is at the bottom and corner 1 at the top, with y growing upwards, so "below" means
    // a smaller y.
    auto top = [](Platform::RectTransform* rect) { return rect->GetWorldCorners()[1].y; };
    auto bottom = [](Platform::RectTransform* rect) { return rect->GetWorldCorners()[0].y; };
    // Has to be measured before the panel sets off. Frames run ahead of this line use up that
    // time, which is why the picture is taken only after the panel has come up.
    EXPECT_LE(top(countPanel), screenBottom) << "hidden below the screen before it moves";
    // The wait is on the panel's lower edge, so it ends once the whole panel is above the screen's
    // bottom, not when its top first peeks in. The 30 frames after it let the movement settle.
    ASSERT_TRUE(RunUntil([&] { return bottom(countPanel) > screenBottom; }, 600)) << "the count comes up";
    player->Engine().Step(30);
    Shot("Road7_MissionSelectAfter");
    // Starts from the first button's top, which is no lower than its own bottom, so the loop
    // always ends on the lowest bottom edge. Bottoms at 300, 300 and 120 give 120.
    float lowestButton = top(buttons[0]->GetNode()->GetComponent<Platform::RectTransform>());
    for (MissionButton* b : buttons) lowestButton = std::min(lowestButton, bottom(b->GetNode()->GetComponent<Platform::RectTransform>()));
    EXPECT_GT(bottom(countPanel), screenBottom) << "on screen";
    EXPECT_LT(top(countPanel), lowestButton) << "below the mission buttons, from " << screenBottom;

    // The record, the play log and today's count, now and after a restart.
    const Stored before = ReadStore(layer, childId);
    EXPECT_TRUE(before.completed);
    EXPECT_EQ(before.seal, seal);
    // One log, carrying the chosen seal, shows that choosing a seal fills in the play's log and
    // does not add a second. The play count of 1 likewise stands for the mission, not for its five
    // tasks.
    EXPECT_EQ(before.playLogs, 1);
    EXPECT_EQ(before.playLogSeal, seal);
    EXPECT_EQ(before.playCount, 1);

    // Ends the first run with its engine and account layer, leaving only the store folder.
    // Everything needed from it must have been read by now.
    player.reset();
    Platform::Engine engine;
    FacadeTest::AccountLayer again(stores.Path());
    // No child is added in this second run, so whatever is found under the old id can only have
    // come from the folder.
    ASSERT_TRUE(UserDataTest::Done(again.Manager().Initialize(false)));
    const Stored after = ReadStore(again, childId);
    EXPECT_TRUE(after.completed) << "the record survives a restart";
    EXPECT_EQ(after.seal, seal);
    EXPECT_EQ(after.playLogs, 1);
    EXPECT_EQ(after.playLogSeal, seal);
    EXPECT_EQ(after.playCount, 1) << "today's count survives too";
}

}  // namespace
}  // namespace MyProject
