// The work show setting played through its scene file over the real account layer on local services.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingRules.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingScene.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject::WorkShowSetting {
namespace {

using AppSceneTest::App;
using AppSceneTest::RecordingScene;
using UserDataTest::Done;
using Ids = std::vector<std::string>;

// Builds a work in which only the id, name, type and level vary, since those are what the rules
// under test look at. The rest are fixed fillers.
WorkMaster Work(const char* id, const char* name, WorkType type, int level) {
    return WorkMaster(WorkId(id), name, {}, {}, "", type, level, "", "", "", "", 1.0f, false, "", false, "Scene");
}

TEST(WorkShowSettingRules, OnlyListedWorksCountAndBackRefusesOnlyWhenNoneStaysShown) {
    const std::vector<WorkMaster> rows{Work("a", "あいう", WorkType::MOJI, 1), Work("b", "かず1", WorkType::KAZU, 2), Work("c", "ちえ", WorkType::CHIE, 3)};
    // The rules take pointers, so the rows must stay in place while this list is in use. The const
    // vector above cannot reallocate.
    const std::vector<const WorkMaster*> works{&rows[0], &rows[1], &rows[2]};
    struct Case {
        const char* what;
        Ids hidden;
        int shown;
        int hiddenCount;
        bool hidesEvery;
    };
    // The counts come from matching ids and not from subtracting list sizes. In the third case
    // four ids are hidden against three works: a subtraction would give -1 shown, while matching
    // finds only "a" and gives 2 shown and 1 hidden.
    for (const Case& c : {Case{"nothing hidden", {}, 3, 0, false}, Case{"one of three", {"b"}, 2, 1, false},
                          Case{"ids of works no longer listed count nowhere", {"gone1", "gone2", "gone3", "a"}, 2, 1, false},
                          Case{"every listed work", {"c", "a", "b"}, 0, 3, true}, Case{"every listed work and an old one", {"a", "x", "b", "c"}, 0, 3, true}}) {
        EXPECT_EQ(WorkShowSettingRules::ShownCount(works, c.hidden), c.shown) << c.what;
        EXPECT_EQ(WorkShowSettingRules::HiddenCount(works, c.hidden), c.hiddenCount) << c.what;
        EXPECT_EQ(WorkShowSettingRules::HidesEveryWork(works, c.hidden), c.hidesEvery) << c.what;
    }
}

TEST(WorkShowSettingRules, TheFiltersAndTheSearchNarrowTheListInItsOrder) {
    const std::vector<WorkMaster> rows{Work("a", "ひらがな あ", WorkType::MOJI, 1), Work("b", "たしざん", WorkType::KAZU, 2),
                                       Work("c", "ABCめいろ", WorkType::CHIE, 1)};
    const std::vector<const WorkMaster*> works{&rows[0], &rows[1], &rows[2]};
    struct Case {
        const char* what;
        std::vector<int> levels;
        std::vector<WorkType> types;
        std::vector<ShowType> shows;
        std::string search;
        Ids expected;
    };
    // Work "b" is hidden in each case, but that matters only where the show types name SHOW or
    // HIDE; with an empty show list it comes through like the others.
    const Ids hidden{"b"};
    // The conditions are joined by and, with an empty list setting no condition. In the third case
    // levels 1 and 2 let all three works through, and KAZU then leaves only "b".
    for (const Case& c : {Case{"empty lists let all through", {}, {}, {}, "", {"a", "b", "c"}},
                          Case{"level 1", {1}, {}, {}, "", {"a", "c"}},
                          Case{"type and level", {1, 2}, {WorkType::KAZU}, {}, "", {"b"}},
                          Case{"hidden only", {}, {}, {ShowType::HIDE}, "", {"b"}},
                          Case{"shown only", {}, {}, {ShowType::SHOW}, "", {"a", "c"}},
                          Case{"the middle of a name", {}, {}, {}, "しざ", {"b"}},
                          Case{"the same letters in another case do not match", {}, {}, {}, "abc", {}}}) {
        Ids ids;
        for (const WorkMaster* w : WorkShowSettingRules::Filter(works, hidden, c.levels, c.types, c.shows, c.search)) ids.push_back(w->WorkIdText());
        EXPECT_EQ(ids, c.expected) << c.what;
    }
    // A work stays visible only if both its level and its type are chosen, and the ids of the rest
    // come back in list order. Here "b" fails on level 2 and "c" fails on its type although its
    // level is 1, so only "a" stays.
    EXPECT_EQ(WorkShowSettingRules::HiddenByLevelsAndTypes(works, {1}, {WorkType::MOJI, WorkType::KAZU}), (Ids{"b", "c"}));
}

// Takes the place of the child's page and keeps the scene data it is opened with, so a test can
// see where Back led without running the real page.
class PlayerDetailScene final : public RecordingScene<PlayerDetailSceneData> {};

// Runs the scene from its scene file with a signed-in user and one child. The tests edit through
// taps, then compare what the scene holds, what is stored, and which scene or callback Back
// reached.
class WorkShowSettingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.UseSceneFile("WorkShowSettingScene");
        app.StandIn<PlayerDetailScene>("PlayerDetailScene", detailRecords);
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        child = PlayerData::Create(app.layer->Child(childId));
    }
    // Loads the scene and waits until its list exists, then runs more frames so the cells are
    // filled. Without a back callback the scene leaves for the child's page, so withBack decides
    // which exit a test observes.
    void Open(bool withBack = true) {
        WorkShowSettingScene::Load(std::make_shared<WorkShowSettingSceneData>(child, withBack ? std::function<void()>([this] { ++backs; }) : nullptr));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkShowSettingScene") != nullptr && app.Find("Canvas/List") != nullptr; }));
        app.Step(60);
        scene = app.Find("WorkShowSettingScene")->GetComponent<WorkShowSettingScene>();
        // The tests index the works up to 2, so the list has to hold at least three.
        ASSERT_GE(scene->WorkMasters().size(), 3u);
    }
    // Leaves out cells that hold no work, so callers may use Work() on each result without a null
    // check.
    std::vector<WorkCell*> Cells() {
        std::vector<WorkCell*> cells;
        for (WorkCell* cell : app.Find("Canvas/List")->GetComponentsInChildren<WorkCell>(false))
            if (cell->Work()) cells.push_back(cell);
        return cells;
    }
    // Compares addresses and not ids, so the work has to be a pointer taken from the scene's own
    // WorkMasters. Gives null when no cell currently holds it.
    WorkCell* CellOf(const WorkMaster* work) {
        for (WorkCell* cell : Cells())
            if (cell->Work() == work) return cell;
        return nullptr;
    }
    // Looks the cell up anew on each call, because a cell belongs to a work only as long as the
    // list keeps it there. The two frames let the tap take effect before the test reads the
    // counts.
    void Flip(const WorkMaster* work) {
        WorkCell* cell = CellOf(work);
        ASSERT_NE(cell, nullptr) << work->WorkIdText();
        Platform::UITestInput::Tap(cell->Toggle()->GetNode());
        app.Step(2);
    }
    std::string TextAt(const std::string& path) { return app.Find(path)->GetComponent<Platform::Text>()->text(); }
    // Loads the players again through the user instead of reading the child the scene was given,
    // so it shows what was really saved. Null means the child was not among them.
    std::shared_ptr<IPlayer> Stored() {
        for (auto& player : Done(app.layer->Manager().GetUser()->LoadPlayers()))
            if (player->PlayerId() == childId) return player;
        return nullptr;
    }
    void Back() {
        app.Tap("Canvas/BackButton");
        app.Step(20);
    }

    App app;
    std::string childId;
    std::shared_ptr<PlayerData> child;
    WorkShowSettingScene* scene = nullptr;
    int backs = 0;
    std::vector<std::shared_ptr<PlayerDetailSceneData>> detailRecords;
};

TEST_F(WorkShowSettingSceneTest, AnUnchangedListLeavesWithoutSavingEvenAfterHidingAndShowingAgain) {
    Open();
    EXPECT_TRUE(scene->HideWorkIds().empty());
    EXPECT_EQ(TextAt("Canvas/Counts/ShowCount"), std::to_string(scene->WorkMasters().size()));
    EXPECT_EQ(TextAt("Canvas/Counts/HideCount"), "0");
    EXPECT_TRUE(app.Shown("Canvas/FilterText"));
    app.Shot("work_show_setting.png");
    // Taken after Open, so the commits made for signing in and adding the child do not count.
    const int commits = app.layer->documents->commits;
    const WorkMaster* first = scene->WorkMasters()[0];
    Flip(first);
    EXPECT_EQ(TextAt("Canvas/Counts/HideCount"), "1");
    // The second flip brings the hidden list back to its starting content. Back compares content
    // and not whether something was touched, so there is neither a commit nor an analytics event.
    Flip(first);
    Back();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(app.layer->documents->commits, commits);
    EXPECT_TRUE(app.analytics->events.empty());
}

TEST_F(WorkShowSettingSceneTest, HiddenWorksAreSavedSortedWhenLeaving) {
    Open();
    const WorkMaster* a = scene->WorkMasters()[2];
    const WorkMaster* b = scene->WorkMasters()[0];
    // Hides the third work before the first, so that the tap order and the list order differ.
    Flip(a);
    Flip(b);
    EXPECT_EQ(scene->HideWorkIds(), (Ids{a->WorkIdText(), b->WorkIdText()})) << "in tap order while editing";
    // The toggle shows visibility: on means shown, so a hidden work reads false.
    EXPECT_FALSE(CellOf(a)->Toggle()->Value());
    Back();
    EXPECT_EQ(backs, 1);
    // The scene keeps the tap order while editing and sorts only what it saves, so the expectation
    // is sorted the same way.
    Ids expected{a->WorkIdText(), b->WorkIdText()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Stored()->Preference().HideWorkIds(), expected);
    EXPECT_EQ(app.analytics->events, std::vector<std::string>{"change_hide_work_ids"});
    // Saving the hidden works must leave the separate play level preference unset.
    EXPECT_FALSE(Stored()->Preference().CanPlayWorkLevels().has_value());
}

TEST_F(WorkShowSettingSceneTest, HidingEveryWorkIsRefusedAndARefusedSaveKeepsTheEdits) {
    // Opened without a callback, so a successful exit would add a record to detailRecords. That
    // list staying empty shows that neither attempt left the scene.
    Open(false);
    app.Tap("Canvas/AllHideButton");
    EXPECT_EQ(TextAt("Canvas/Counts/ShowCount"), "0");
    for (WorkCell* cell : Cells()) EXPECT_FALSE(cell->Toggle()->Value());
    Back();
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::WORK_BLACKLIST_WARNING_CHANGE_WORK_IDS().Value());
    // The next wait ends as soon as a message is open, so this one must be gone or it would
    // satisfy that wait at once.
    app.CloseMessage();
    EXPECT_NE(app.Find("WorkShowSettingScene"), nullptr) << "the scene stays";

    // Showing one work again gets past the refusal for an all-hidden list, so the second Back
    // reaches the save, which is then made to fail.
    const WorkMaster* kept = scene->WorkMasters()[1];
    Flip(kept);
    app.layer->documents->failCommits = true;
    Back();
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    // Searches all open messages, because the failure text need not be the topmost one.
    bool told = false;
    for (auto* message : app.Messages()) told = told || message->MessageText()->text() == TextIds::WORK_BLACKLIST_FAILURE_CHANGE_WORK_IDS().Value();
    EXPECT_TRUE(told);
    EXPECT_NE(app.Find("WorkShowSettingScene"), nullptr);
    EXPECT_EQ(scene->HideWorkIds().size(), scene->WorkMasters().size() - 1) << "the edits stay";
    EXPECT_FALSE(child->IsWorkShowDetailSetting()) << "the stored list is unchanged";
    EXPECT_TRUE(detailRecords.empty());
}

TEST_F(WorkShowSettingSceneTest, AStoredListOfUnlistedWorksNeitherCountsNorBlocksBack) {
    // More stored ids than listed works (the catalogue grows past hundreds), none of them listed.
    Ids old;
    for (size_t i = 0; i < 1000; ++i) old.push_back("gone_" + std::to_string(i));
    auto player = app.layer->Child(childId);
    player->Preference().HideWorkIds(old);
    // The preference has to be saved before Open, since the scene takes its starting list from the
    // child.
    ASSERT_TRUE(Done(player->SavePreference()));
    Open(false);
    // Keeps the test meaningful: with at least as many stored ids as works, subtracting sizes
    // could never give the right count. Ten works less 1000 ids would be -990.
    ASSERT_LE(scene->WorkMasters().size(), old.size());
    EXPECT_EQ(TextAt("Canvas/Counts/ShowCount"), std::to_string(scene->WorkMasters().size())) << "never negative";
    EXPECT_EQ(TextAt("Canvas/Counts/HideCount"), "0");
    Flip(scene->WorkMasters()[0]);
    Back();
    ASSERT_TRUE(app.StepUntil([&] { return !detailRecords.empty(); })) << "saved and left";
    EXPECT_EQ(detailRecords.back()->PlayerData->PlayerId(), childId) << "without a Back: the child's page";
    EXPECT_FALSE(detailRecords.back()->OnBack);
    // Ids of works that are no longer listed are kept on saving and only the new one is added:
    // 1000 + 1 gives 1001.
    EXPECT_EQ(Stored()->Preference().HideWorkIds()->size(), old.size() + 1);
}

TEST_F(WorkShowSettingSceneTest, TheEasySettingRebuildsTheListAndShowsWhatStaysVisible) {
    Open();
    app.Tap("Canvas/EasySettingButton");
    app.Step(30);
    auto* dialog = app.Find("Canvas/EasySettingDialog")->GetComponent<EasySettingDialog>();
    // This dialog opens with all levels and types on, so a tap on the first type switches MOJI off
    // and leaves the rest chosen.
    Platform::UITestInput::Tap((*dialog->Types()->Elements())[0]->Button()->GetNode());  // no MOJI
    app.Step(2);
    app.Tap("Canvas/EasySettingDialog/Window/ChangeButton");
    app.Step(40);
    // Checks both directions: the MOJI works are hidden and all others are not, so hidden ids from
    // before would not survive the rebuild unnoticed.
    for (const WorkMaster* work : scene->WorkMasters())
        EXPECT_EQ(WorkShowSettingRules::IsHidden(scene->HideWorkIds(), *work), work->WorkType() == WorkType::MOJI) << work->WorkIdText();
    EXPECT_TRUE(app.Shown("Canvas/FilteringText")) << "shown works only";
    for (const WorkMaster* work : scene->FilteredWorkMasters()) EXPECT_NE(work->WorkType(), WorkType::MOJI);
}

}  // namespace
}  // namespace MyProject::WorkShowSetting
