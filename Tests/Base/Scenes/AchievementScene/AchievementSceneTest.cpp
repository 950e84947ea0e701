// The album played through its scene file for a child with one seal: what the cells show, what a
// card tap stores and when, where a condition dialog's yes leads and how the way back focuses the album.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Config/DebugBuild.h"
#include "Base/Scenes/AchievementScene/Scripts/AchievementScene.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementCell.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementEmptyPanel.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/DebugMenu/DebugMenu.h"
#include "Base/Scripts/DebugMenu/DebugMenuLoader.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/DebugToolsBuild.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/AchievementScene/AchievementSceneTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

// Minimal versions of the screens the album leads to. Each puts the scene data it was opened with
// into the vector Records() points at, so a test can read which screen was asked for and with
// what.
class ModeSelectScene final : public AppSceneTest::RecordingScene<ModeSelectSceneData> {};
class WorkSelectScene final : public AppSceneTest::RecordingScene<WorkSelectSceneData> {};
class WorkSearchResultScene final : public AppSceneTest::RecordingScene<WorkSearchResultSceneData> {};
class MissionSelectScene final : public AppSceneTest::RecordingScene<MissionSelectSceneData> {};
class ThemeWorkSelectScene final : public AppSceneTest::RecordingScene<ThemeWorkSelectSceneData> {};

TEST(AchievementScene, MovingTheOpenDialogWrapsRoundBothEnds) {
    struct Case {
        int index, offset, count, expected;
    };
    // 5 - 7 is -2, which must become 62; the % operator alone would leave it negative. Index -1 is
    // no position in the list and comes back unchanged instead of turning into 0.
    for (const Case& c : {Case{63, 1, 64, 0}, Case{0, -1, 64, 63}, Case{10, 1, 64, 11}, Case{5, -7, 64, 62}, Case{-1, 1, 64, -1}}) {
        EXPECT_EQ(AchievementScene::WrapIndex(c.index, c.offset, c.count), c.expected) << c.index << " + " << c.offset;
    }
}

// Runs the real album scene among recording scenes. A test calls Open(), which returns with the
// album started and its unlock effect closed, and then looks things up through Scene(), Effect(),
// Cells() and CellOf(). These search afresh at every call because a load builds a new album: a
// scene or cell pointer kept across a second Open() belongs to the old one.
class AchievementAlbumTest : public AchievementSceneTest::Fixture {
protected:
    void SetUp() override {
        ASSERT_NE(child, nullptr);
        // Records() is static and outlives the fixture, while the vectors are members of it. The
        // pointers are therefore set before any scene can load and cleared again in TearDown().
        ModeSelectScene::Records() = &modeSelects;
        WorkSelectScene::Records() = &workSelects;
        WorkSearchResultScene::Records() = &results;
        MissionSelectScene::Records() = &missionSelects;
        ThemeWorkSelectScene::Records() = &themeWorkSelects;
        auto& scenes = app.engine->Scenes();
        // The album comes from its own scene file; the destinations need just one node with the
        // recording component.
        scenes.Register("AchievementScene", Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/AchievementScene"));
        scenes.Register("ModeSelectScene", [](Platform::Scene&) { Platform::Node::Create("ModeSelect")->AddComponent<ModeSelectScene>(); });
        scenes.Register("WorkSelectScene", [](Platform::Scene&) { Platform::Node::Create("WorkSelect")->AddComponent<WorkSelectScene>(); });
        scenes.Register("WorkSearchResultScene", [](Platform::Scene&) { Platform::Node::Create("Result")->AddComponent<WorkSearchResultScene>(); });
        scenes.Register("ThemeWorkSelectScene", [](Platform::Scene&) { Platform::Node::Create("ThemeWorkSelect")->AddComponent<ThemeWorkSelectScene>(); });
        scenes.Register("MissionSelectScene", [](Platform::Scene&) { Platform::Node::Create("MissionSelect")->AddComponent<MissionSelectScene>(); });
        // One seal: the first achievement of the table is unlocked, nothing else.
        auto seal = child->CompleteSelectionWorkForDebugAsync(owner, {"select_hiragana_1"}, {1});
        // The work is finished off the main flow, so the app is stepped until the task completes.
        // GetResult() then brings out a failure here and not later as a puzzling album.
        ASSERT_TRUE(app.StepUntil([&] { return seal.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
        seal.GetResult();
    }
    void TearDown() override {
        ModeSelectScene::Records() = nullptr;
        WorkSelectScene::Records() = nullptr;
        WorkSearchResultScene::Records() = nullptr;
        MissionSelectScene::Records() = nullptr;
        ThemeWorkSelectScene::Records() = nullptr;
    }

    // An album already queued for destruction counts as none, so a wait for the next album cannot
    // end on the one being left.
    AchievementScene* Scene() const {
        Platform::Node* node = app.Find("AchievementScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<AchievementScene>() : nullptr;
    }
    // Null covers three cases: no album node, no player on it, or no effect playing at the moment.
    AchievementUnlockEffect* Effect() const {
        Platform::Node* node = app.Find("AchievementScene");
        auto* player = node ? node->GetComponent<AchievementUnlockEffectPlayer>() : nullptr;
        return player ? player->Current() : nullptr;
    }
    // Opens the album and closes its unlock effect card by card; effectCards counts the cards shown.
    void Open(std::shared_ptr<AchievementSceneData> record) {
        // ASSERT_ and FAIL return from the function they stand in, which is why this helper is
        // void. effectCards starts from 0 at each call and so describes the latest opening alone.
        SceneBaseLoader::Load(std::move(record));
        effectCards = 0;
        ASSERT_TRUE(app.StepUntil([&] { return Scene() != nullptr; }, TestSupport::kWorkerWaitFrames));
        // One lap handles one card. The limit of 70 ends the loop with a failure if the effect
        // keeps asking for taps.
        for (int guard = 0; guard < 70; ++guard) {
            // The album gets here in one of two ways: started, or held up by an effect card that
            // waits for a tap. The scene is looked up again inside the condition as it may not be
            // there in every frame.
            ASSERT_TRUE(app.StepUntil([&] { return Scene() && (Scene()->IsInitialized() || (Effect() && Effect()->IsWaitingForTap())); }, TestSupport::kWorkerWaitFrames))
                << "the album did not start";
            if (Scene()->IsInitialized()) return;
            ++effectCards;
            EXPECT_FALSE(Scene()->IsInitialized()) << "the rest of the start waits for the effect";
            // Next is pressed while its node is showing; without it, Close ends the effect.
            ButtonEvent* next = Effect()->NextButton();
            (next && next->GetNode()->ActiveInHierarchy() ? next : Effect()->CloseButton())->Click();
            // Gives the click time to act, or the next lap could find the same card still waiting
            // and count it twice.
            app.Step(2);
        }
        FAIL() << "the unlock effect did not end";
    }
    int effectCards = 0;
    // Without a grid the list is empty. The cells are sorted by Index() because the order of the
    // nodes under the grid need not be the order of the table.
    std::vector<AchievementCell*> Cells() const {
        std::vector<AchievementCell*> cells;
        if (Platform::Node* grid = app.Find("Canvas/AchievementGridView"))
            for (auto* cell : grid->GetComponentsInChildren<AchievementCell>()) cells.push_back(cell);
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return cells;
    }
    // Null can also mean that the row has no cell at the present scroll position, so a test jumps
    // to a distant row before asking for it. Cells without a master row are passed over.
    AchievementCell* CellOf(const std::string& id) const {
        for (auto* cell : Cells())
            if (cell->Master() && cell->Master()->AchievementId() == id) return cell;
        return nullptr;
    }
    // 0 is the unscrolled album. The nodes are used unchecked, so an album must be open.
    float ScrollPosition() const { return app.Find("Canvas/AchievementGridView")->GetComponent<AchievementGridView>()->GetScroller().Position(); }

    // The recorded data stands in order of opening: size() counts the visits to a screen and
    // back() is the latest.
    std::vector<std::shared_ptr<ModeSelectSceneData>> modeSelects;
    std::vector<std::shared_ptr<WorkSelectSceneData>> workSelects;
    std::vector<std::shared_ptr<WorkSearchResultSceneData>> results;
    std::vector<std::shared_ptr<MissionSelectSceneData>> missionSelects;
    std::vector<std::shared_ptr<ThemeWorkSelectSceneData>> themeWorkSelects;
};

TEST_F(AchievementAlbumTest, AFreshEntryShowsTheUnlockedCardWithItsMarkAndTheRestAsEmptyPanels) {
    // A fresh entry: true with no achievement id and no action for Back. The focused entries
    // further down pass false and an id instead.
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    std::vector<AchievementCell*> cells = Cells();
    ASSERT_GE(cells.size(), 5u);
    const auto& all = AchievementMasterTable::All();
    // The addresses are compared, so the cells must point at the table's own rows, in the table's
    // order.
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->Master(), &all[i]) << "table order";
    EXPECT_TRUE(cells[0]->IsCompleted());
    EXPECT_TRUE(cells[0]->CardPanel()->IsNewIconVisible()) << "never opened";
    EXPECT_FALSE(cells[1]->IsCompleted());
    EXPECT_EQ(cells[1]->EmptyPanel()->TitleText()->text(), all[1].AchievementTitle());
    int completed = 0;
    // Counted from the table with the child's own status, so the title's number is not tied to a
    // fixed figure here.
    for (const AchievementMaster& row : all) completed += row.IsCompleted(*child) ? 1 : 0;
    EXPECT_EQ(app.Find("Canvas/Title/Count")->GetComponent<Platform::Text>()->text(), std::to_string(completed));
    EXPECT_EQ(Scene()->UnlockEffectIds(), std::vector<std::string>{"achievement_001"}) << "unlocked elsewhere and never announced";
    EXPECT_EQ(effectCards, 1) << "its card was celebrated after the fade-in";
    // Two marks are kept apart. The announcement is settled once the effect has been closed, while
    // the new mark on the card, checked above, stays until the card is opened.
    EXPECT_FALSE(child->IsUnlockEffectNotViewedAchievement("achievement_001"));
    EXPECT_TRUE(child->GetAchievementUnlockDateTime("achievement_001").has_value()) << "the moment it was announced";
    // The picture arrives after the album has started, so it needs a wait of its own.
    ASSERT_TRUE(app.StepUntil([&] { return cells[0]->CardPanel()->HasPicture(); }, TestSupport::kWorkerWaitFrames)) << "the card picture";
}

// The developer's switches force the cards' faces and progress; the fixture's child has earned the first
// achievement (target 1) and stands at 1 of the second's 3.
TEST_F(AchievementAlbumTest, TheDebugSwitchesForceTheFacesAndShowProgressOneShortOfTheTarget) {
#ifndef ENABLE_ACHIEVEMENT_DEBUG
    // The skip acts at run time: the body below is still compiled in such a build, so the names it
    // uses must exist there too.
    GTEST_SKIP() << "a build without the debug tools has no achievement switches";
#endif
    struct Case {
        const char* name;
        // Three states: true and false force the face, and no value leaves the child's real
        // status.
        std::optional<bool> isShowCard;
        bool isNearlyComplete;
        size_t cell;
        bool completed;
        const char* current;  // the empty panel's progress, when it shows
        bool emptyBar;
    };
    // The switch for one short shows target - 1: 3 gives 2, and 1 gives 0 with an empty bar. The
    // fourth case also forces the card off, because the first achievement is earned and would
    // otherwise show its card, with no progress to read.
    const Case cases[] = {
        {"an earned card forced off shows its real progress", false, false, 0, false, "1", false},
        {"an unearned card forced on", true, false, 1, true, nullptr, false},
        {"one short of 3", std::nullopt, true, 1, false, "2", false},
        {"one short of a target of 1 is 0 and an empty bar", false, true, 0, false, "0", true},
        {"no switch: the real status", std::nullopt, false, 1, false, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches are static and are set before the album opens. The order of the cases
        // matters: the last one returns both to their neutral values, which is how the following
        // tests find them.
        AchievementDebugUtils::IsShowCard(c.isShowCard);
        AchievementDebugUtils::IsNearlyComplete(c.isNearlyComplete);
        Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
        std::vector<AchievementCell*> cells = Cells();
        ASSERT_GT(cells.size(), c.cell);
        EXPECT_EQ(cells[c.cell]->IsCompleted(), c.completed);
        if (c.current) {
            AchievementEmptyPanel* panel = cells[c.cell]->EmptyPanel();
            EXPECT_EQ(panel->CurrentProgressText()->text(), c.current);
            // Comparing the two booleans checks both ways: the bar is empty in the one case that
            // asks for it and not empty in the others.
            EXPECT_EQ(panel->ProgressBar()->fillAmount() == 0.0f, c.emptyBar);
        }
    }
}

TEST_F(AchievementAlbumTest, OpeningACardDropsItsMarkAtOnceAndLeavingStoresItOnce) {
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    AchievementCell* card = CellOf("achievement_001");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->CardButton()->Click());
    EXPECT_FALSE(card->CardPanel()->IsNewIconVisible()) << "the mark goes with the tap";
    // The tap changes the cell alone. The scene collects the id and the child's record changes
    // when the album is torn down, so code that reads the child while the album is open still sees
    // the card as not viewed.
    EXPECT_TRUE(child->IsCollectionNotViewedAchievement("achievement_001")) << "nothing is stored before leaving";
    EXPECT_EQ(app.analytics->ids.back(), "click_achievement_card_panel=achievement_001");
    // Close the detail with the Back key, open it again, and close it again.
    for (int i = 0; i < 2; ++i) {
        auto* detail = app.Find("Canvas/DialogParent/AchievementDetailDialog")->GetComponent<AchievementDetailDialog>();
        // The key is pressed after the dialog is open, its pictures are there and the tap block is
        // gone; the 30 frames that follow give the opening time to finish.
        ASSERT_TRUE(app.StepUntil([&] { return detail->IsOpen() && detail->Panel()->HasPictures() && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames));
        app.Step(30);
        AndroidBackKey::IsPressedVirtual() = true;
        ASSERT_TRUE(app.StepUntil([&] { return !detail->IsOpen(); }, TestSupport::kWorkerWaitFrames));
        app.Step(5);
        // Tapped again after the first round only, so the second round ends with no dialog open
        // and the next Back press goes to the album itself.
        if (i == 0) {
            ASSERT_TRUE(card->CardButton()->Click());
        }
    }
    EXPECT_EQ(Scene()->NewlyCollectionViewedAchievementIds().size(), 1u) << "the same card twice is one id";

    AndroidBackKey::IsPressedVirtual() = true;
    ASSERT_TRUE(app.StepUntil([&] { return !modeSelects.empty(); }, TestSupport::kWorkerWaitFrames)) << "Back without an action opens mode select";
    // By the time mode select has recorded its data, the album has stored the collected id.
    EXPECT_FALSE(child->IsCollectionNotViewedAchievement("achievement_001")) << "stored at the teardown";
    EXPECT_EQ(modeSelects.back()->Type, ModeSelectType::NONE);
    EXPECT_EQ(modeSelects.back()->PlayerData, nullptr) << "a fresh default record";
}

// The cases share one fixture and one child, so the recorded visits add up from case to case and
// the order of the list is part of the test.
TEST_F(AchievementAlbumTest, AConditionDialogsYesOpensTheScreenThatEarnsItAndItsBackFocusesTheAlbum) {
    struct Case {
        const char* id;
        // Polled once per step until it is true. It must therefore check the size of a vector
        // before it reads an element.
        std::function<bool()> asked;
    };
    // The second works case waits for two visits and reads element 1, as element 0 is still the
    // visit of the first; the theme cases at the end do the same. A works case put in front would
    // shift those numbers.
    for (const Case& c : {Case{"achievement_011", [&] { return workSelects.size() == 1 && workSelects[0]->IsReset && workSelects[0]->WorkLevel == 0; }},
                          Case{"achievement_017", [&] { return workSelects.size() == 2 && workSelects[1]->WorkLevel == 1; }},
                          Case{"achievement_045", [&] {
                              return !results.empty() && results[0]->IsReset && results[0]->WorkCategoryId == "hiragana" && results[0]->IsPlayVoice;
                          }},
                          Case{"achievement_041", [&] {
                              return !missionSelects.empty() && missionSelects[0]->WorkId() == WorkId("character_table_select_1") &&
                                     !missionSelects[0]->IsSkipSpeechWorkName() && !missionSelects[0]->IsClearMission();
                          }},
                          Case{"achievement_053", [&] {
                              return themeWorkSelects.size() == 1 && themeWorkSelects[0]->IsReset && themeWorkSelects[0]->SelectedThemeWorkId.empty();
                          }},
                          Case{"achievement_063", [&] { return themeWorkSelects.size() == 2 && themeWorkSelects[1]->SelectedThemeWorkId == "theme_moji_1"; }}}) {
        Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
        // True in the first round alone, since the first yes fills workSelects. The card is opened
        // and closed here so that there is an id to store when the yes leaves the album.
        if (workSelects.empty()) {
            // A card opened before leaving by a yes is stored as well.
            ASSERT_TRUE(CellOf("achievement_001")->CardButton()->Click());
            auto* detail = app.Find("Canvas/DialogParent/AchievementDetailDialog")->GetComponent<AchievementDetailDialog>();
            ASSERT_TRUE(app.StepUntil([&] { return detail->Panel()->HasPictures() && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames));
            app.Step(30);
            detail->Close()->Click();
            ASSERT_TRUE(app.StepUntil([&] { return !detail->IsOpen(); }, TestSupport::kWorkerWaitFrames));
            app.Step(5);
        }
        // The wanted row may lie outside the view, so the grid jumps to its index in the table and
        // gets two frames to place the cells before CellOf() looks for it.
        auto* grid = app.Find("Canvas/AchievementGridView")->GetComponent<AchievementGridView>();
        const auto& all = AchievementMasterTable::All();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].AchievementId() == c.id) grid->JumpTo(static_cast<int>(i));
        app.Step(2);
        AchievementCell* empty = CellOf(c.id);
        ASSERT_NE(empty, nullptr) << c.id;
        ASSERT_TRUE(empty->EmptyButton()->Click()) << c.id;
        auto* condition = app.Find("Canvas/DialogParent/AchievementConditionDialog")->GetComponent<AchievementConditionDialog>();
        // The condition dialog gets a fixed 40 frames to open before its button is clicked.
        app.Step(40);
        ASSERT_TRUE(condition->CollectButton()->Click()) << c.id;
        ASSERT_TRUE(app.StepUntil(c.asked, TestSupport::kWorkerWaitFrames)) << c.id << ": the destination was not asked for";
        // Stored when the first round left the album, and it has to stay stored in the rounds
        // after it.
        EXPECT_FALSE(child->IsCollectionNotViewedAchievement("achievement_001")) << c.id;
    }
    // Every destination's Back reopens the album, not reset, focused on the achievement.
    ASSERT_TRUE(results[0]->OnBack);
    // Other screens have opened since this one, and the album that made the action is gone. The
    // action must therefore carry the child and the achievement id itself.
    results[0]->OnBack();
    ASSERT_TRUE(app.StepUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames));
    AchievementCell* focused = CellOf("achievement_045");
    // Three signs of a focus: the cell exists, the album is no longer at the top, and the cell's
    // scale-in is running.
    ASSERT_NE(focused, nullptr) << "the album scrolled to it";
    EXPECT_GT(ScrollPosition(), 0.0f);
    EXPECT_TRUE(focused->ScaleInTween().IsActive());
}

TEST_F(AchievementAlbumTest, WithNothingLeftToAnnounceTheAlbumIsUsableRightAfterTheFade) {
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    ASSERT_EQ(effectCards, 1);
    // The first opening has settled the one announcement, so Open() now reaches a started album
    // without a single tap and its counter stays at 0.
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    EXPECT_EQ(effectCards, 0);
    EXPECT_TRUE(Scene()->UnlockEffectIds().empty());
}

TEST_F(AchievementAlbumTest, AFocusInTheFirstRowScalesInWithoutAJumpAndAnUnknownIdFocusesNothing) {
    // Announce the unlocked card first, so the focused entries start without the celebration.
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    // The second achievement is visible without scrolling, so the position stays 0 and the focus
    // shows in the scale-in alone.
    Open(std::make_shared<AchievementSceneData>(child, false, "achievement_002", nullptr));
    EXPECT_EQ(ScrollPosition(), 0.0f);
    EXPECT_TRUE(CellOf("achievement_002")->ScaleInTween().IsActive());
    // An id that is not in the table must not fall back to the first cell. That is why the loop
    // below looks at every cell present and not just at one.
    Open(std::make_shared<AchievementSceneData>(child, false, "no_such_achievement", nullptr));
    EXPECT_EQ(ScrollPosition(), 0.0f);
    for (auto* cell : Cells()) EXPECT_FALSE(cell->ScaleInTween().IsActive());
}

TEST_F(AchievementAlbumTest, BackRunsTheEntrysAction) {
    int called = 0;
    // An action given at entry takes the place of the default way back. The counter must reach 1
    // and mode select must stay unopened, whereas a null action leads there.
    Open(std::make_shared<AchievementSceneData>(child, true, "", [&called] { ++called; }));
    app.Step(30);
    AndroidBackKey::IsPressedVirtual() = true;
    ASSERT_TRUE(app.StepUntil([&] { return called == 1; }, TestSupport::kWorkerWaitFrames));
    EXPECT_TRUE(modeSelects.empty());
}

// The developer's debug menu, closed, leaves the album's Back free (its button stood over it).
// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(AchievementAlbumTest, TheClosedDebugMenuLeavesBackFree) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    Platform::Node* host = Platform::Node::Create("DebugHost");
    // The menu is loaded under a host node of its own, apart from the album's nodes, and is then
    // looked up below that host.
    DebugMenuLoader::Load(host);
    app.Step(2);
    DebugMenu* menu = host->GetComponentInChildren<DebugMenu>();
    ASSERT_NE(menu, nullptr);
    // It opens with its entries showing; closed, it leaves its one button.
    Platform::Node* close = menu->GetNode()->Find("DebugPanel/SafeArea/Root/Opened/CloseButton");
    ASSERT_TRUE(close && close->ActiveInHierarchy());
    Platform::UITestInput::Tap(close);
    app.Step(2);
    Platform::Node* open = menu->GetNode()->Find("DebugPanel/SafeArea/Root/Closed/OpenButton");
    ASSERT_TRUE(open && open->ActiveInHierarchy()) << "the closed menu shows its button";
    Platform::Node* back = app.Find("Canvas/BackButton");
    ASSERT_TRUE(back && back->ActiveInHierarchy());
    const TestSupport::ScreenBox button = TestSupport::BoxOf(open), backBox = TestSupport::BoxOf(back);
    // An empty box could not overlap anything, and the check against Back would then pass without
    // meaning.
    ASSERT_FALSE(button.IsEmpty());
    EXPECT_FALSE(button.Overlaps(backBox)) << "the debug button " << button << " covers Back " << backBox;
    EXPECT_TRUE(TestSupport::Screen(1920, 1080).Holds(button)) << button;
    // The window is optional. The layout checks above do without one; just the picture needs it.
    if (app.window)
        app.window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "AchievementScene_debug_menu.png").string());
}

// The album's own developer panel: closed, a tab beside the menu's and clear of Back; open, its two
// entries, the unlock effect of the child's cards (the panel folded away first) and the album again.
// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures, at 1280 x 720 and 420 x 800.
TEST_F(AchievementAlbumTest, ItsDebugPanelFoldsAwayBeforeTheUnlockEffectAndReloadsTheAlbum) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    // The entry's own effect is over at this point, so an effect seen further down was started
    // from the panel.
    ASSERT_EQ(effectCards, 1) << "the entry's own effect";
    Platform::Node* host = Platform::Node::Create("DebugHost");
    DebugMenuLoader::Load(host);
    app.Step(2);
    DebugMenu* menu = host->GetComponentInChildren<DebugMenu>();
    ASSERT_NE(menu, nullptr);
    // The menu starts with its entries showing. It is closed first, and the album's panel is then
    // expected to show its closed tab as well.
    Platform::UITestInput::Tap(menu->GetNode()->Find("DebugPanel/SafeArea/Root/Opened/CloseButton"));
    app.Step(2);
    Sorvel::DebugPanel* panel = Scene()->DebugPanel();
    ASSERT_NE(panel, nullptr);
    Platform::Node* tab = panel->GetNode()->Find("SafeArea/Root/Closed/OpenButton");
    Platform::Node* opened = panel->GetNode()->Find("SafeArea/Root/Opened");
    ASSERT_TRUE(tab && tab->ActiveInHierarchy()) << "closed, as the menu was left";
    struct Shape {
        int width, height;
    };
    // A wide, a tall and a full-size shape. 1920 x 1080 comes last, so the back buffer has that
    // size for the steps after the loop.
    for (const Shape shape : {Shape{1280, 720}, Shape{420, 800}, Shape{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        if (app.window) app.window->Device().SetBackBufferSize(shape.width, shape.height);
        // The layout follows the new size within these frames, and so the boxes are measured again
        // in each round.
        app.Step(3);
        const TestSupport::ScreenBox tabBox = TestSupport::BoxOf(tab);
        EXPECT_TRUE(TestSupport::Screen(shape.width, shape.height).Holds(tabBox)) << tabBox;
        EXPECT_FALSE(tabBox.Overlaps(TestSupport::BoxOf(app.Find("Canvas/BackButton")))) << tabBox;
        EXPECT_FALSE(tabBox.Overlaps(TestSupport::BoxOf(menu->GetNode()->Find("DebugPanel/SafeArea/Root/Closed/OpenButton")))) << tabBox;
        EXPECT_FALSE(tabBox.Overlaps(TestSupport::BoxOf(app.Find("Canvas/Title")))) << tabBox;
        // The size goes into the file name, as in "_420x800.png", which keeps one shape's picture
        // from replacing another's.
        const std::string size = "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png";
        auto shoot = [this](const std::string& name) {
            if (app.window) app.window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / name).string());
        };
        shoot("AchievementScene_panel_closed" + size);
        Platform::UITestInput::Tap(tab);
        app.Step(2);
        ASSERT_TRUE(opened->ActiveInHierarchy());
        shoot("AchievementScene_panel_open" + size);
        // Closed again at the end of the round, because the next shape measures the tab, which
        // shows while the panel is closed.
        Platform::UITestInput::Tap(panel->GetNode()->Find("SafeArea/Root/Opened/CloseButton"));
        app.Step(2);
        ASSERT_TRUE(tab->ActiveInHierarchy());
    }

    Platform::UITestInput::Tap(tab);
    app.Step(2);
    ASSERT_TRUE(opened->ActiveInHierarchy());
    Platform::Node* column = panel->GetNode()->Find("SafeArea/Root/Opened/Column");
    // Asserted before the children are read by index. The taps below rely on the same order: child
    // 0 reloads the album, child 1 plays the effect.
    ASSERT_EQ(column->ChildCount(), 2);
    const AchievementScene::DebugPanelTexts& texts = Scene()->GetDebugPanelTexts();
    auto label = [column](int i) { return column->GetChild(i)->GetComponent<Sorvel::Internal::DebugPanelButton>()->Label()->text(); };
    EXPECT_EQ(label(0), texts.reload);
    EXPECT_EQ(label(1), texts.unlockEffect);
    // Two empty texts would match two empty labels, so the comparison above needs this check as
    // well.
    EXPECT_FALSE(texts.reload.empty() || texts.unlockEffect.empty());

    // Remembered so that the replay can be compared with it: playing the effect from the panel may
    // not change what the child's record says.
    const bool wasNotViewed = child->IsUnlockEffectNotViewedAchievement("achievement_001");
    Platform::UITestInput::Tap(column->GetChild(1));
    ASSERT_TRUE(app.StepUntil([&] { return Effect() != nullptr; }, 10)) << "the child's card is played";
    EXPECT_FALSE(opened->ActiveInHierarchy()) << "the panel stood over the effect";
    EXPECT_TRUE(tab->ActiveInHierarchy());
    EXPECT_EQ(child->IsUnlockEffectNotViewedAchievement("achievement_001"), wasNotViewed) << "nothing recorded";
    // Like the loop in Open(), but here the album has already started, so the end shows in
    // Effect() turning null. It can do so during the wait, hence the second look before the
    // buttons are used.
    for (int guard = 0; guard < 10 && Effect(); ++guard) {
        ASSERT_TRUE(app.StepUntil([&] { return !Effect() || Effect()->IsWaitingForTap(); }, TestSupport::kWorkerWaitFrames));
        if (!Effect()) break;
        ButtonEvent* next = Effect()->NextButton();
        (next && next->GetNode()->ActiveInHierarchy() ? next : Effect()->CloseButton())->Click();
        app.Step(2);
    }
    ASSERT_TRUE(app.StepUntil([&] { return Effect() == nullptr; }, 120));

    // The reference turns empty when the old album is destroyed. A plain pointer could not show
    // that, as the new album might be given the same address.
    Platform::Ref<AchievementScene> before(Scene());
    Platform::UITestInput::Tap(tab);
    app.Step(2);
    Platform::UITestInput::Tap(column->GetChild(0));
    ASSERT_TRUE(app.StepUntil([&] { return !before && Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames)) << "the album again";
    EXPECT_EQ(Scene()->CurrentPlayerData(), child);
    // The new album has a panel of its own. Two entries, not four, show that the reload filled it
    // once.
    EXPECT_EQ(Scene()->DebugPanel()->GetNode()->Find("SafeArea/Root/Opened/Column")->ChildCount(), 2);
}

// The family's app: the album's panel never shows nor fills, and the unlock effect still plays.
TEST_F(AchievementAlbumTest, WithoutTheToolsItsPanelNeverShowsAndTheEffectStillPlays) {
    SKIP_WITH_DEBUG_TOOLS();
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    Sorvel::DebugPanel* panel = Scene()->DebugPanel();
    ASSERT_NE(panel, nullptr) << "the scene holds it all the same";
    EXPECT_FALSE(panel->GetNode()->Find("SafeArea")->ActiveInHierarchy());
    EXPECT_EQ(panel->GetNode()->Find("SafeArea/Root/Opened/Column")->ChildCount(), 0);
    // Called on the scene directly, since there is no entry to tap. The effect belongs to the
    // album and not to the tools, so it must be running as soon as the call returns.
    Scene()->PlayAchievementUnlockEffect({&AchievementMasterTable::All()[0]});
    EXPECT_NE(Effect(), nullptr);
    EXPECT_FALSE(panel->GetNode()->Find("SafeArea")->ActiveInHierarchy());
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(AchievementAlbumTest, Screenshot) {
    // This test reads rendered pixels, so it fails without a window, where the other tests just
    // leave out their pictures.
    ASSERT_TRUE(app.window);
    Open(std::make_shared<AchievementSceneData>(child, true, "", nullptr));
    AchievementCell* card = CellOf("achievement_001");
    ASSERT_TRUE(app.StepUntil([&] { return card->CardPanel()->HasPicture(); }, TestSupport::kWorkerWaitFrames));
    // The picture is loaded at this point; the extra frames let running motion come to rest before
    // the pixels are read.
    app.Step(120);
    Platform::Image image = app.window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "AchievementScene.png").string());
    // Turns the row number round, as GetPixel counts from the opposite edge: with a height of
    // 1080, y = 1060 reads row 19.
    auto at = [&image](int x, int y) { return image.GetPixel(x, image.height - 1 - y); };
    // The colours are tested against wide limits instead of exact values, so slight differences in
    // rendering do not matter. A change of layout does: these points must still fall on the
    // background, the first card and a works header.
    EXPECT_GT(at(20, 1060).r, 230) << "the background";
    const Platform::Color32 picture = at(165, 449);
    EXPECT_TRUE(picture.r > 200 && picture.g < 150) << "the unlocked card's picture in the first cell, beside its seal";
    const Platform::Color32 header = at(505, 222);
    EXPECT_TRUE(header.r > 220 && header.g > 120 && header.b < 100) << "a locked panel's works header";
}

}  // namespace
}  // namespace MyProject
