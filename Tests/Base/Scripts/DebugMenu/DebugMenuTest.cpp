// The debug menu on a test child: each entry does what its label says and a toast confirms it; and
// what the menu looks like with a toast and the profiler (MYPROJECT_DEBUG_MENU_SHOTS=<folder> keeps
// the picture). Without the debug tools, that no menu opens.
#include "Base/Scripts/DebugMenu/DebugMenu.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include "Base/Scripts/DebugMenu/DebugMenuLoader.h"
#include "Base/Scripts/DebugMenu/DebugMenuOpener.h"
#include "Base/Scripts/DebugMenu/Toast/Internal/DebugToastComponent.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/UI/UITestInput.h"
#include "Support/DebugToolsBuild.h"
#include "Support/OverlayScreen.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

// Holds an overlay screen, an account layer and a host node for the menu. Members are made in the
// order written, so the screen's engine exists before the host node is created, and they go in
// reverse.
class DebugMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        // Offline whatever this machine's network: a completion on a cloud account runs only then.
        PingUtils::OnIsReachable = [] { return false; };
    }
    void TearDown() override { Platform::Log::SetEcho(true); }

    // Loads the menu under the host and steps two frames before looking for it. The result is null
    // when no menu was made, so callers that go on to use it need the debug tools.
    DebugMenu* OpenMenu() {
        DebugMenuLoader::Load(host);
        screen.Step(2);
        return host->GetComponentInChildren<DebugMenu>();
    }
    Toast* ToastOf(DebugMenu* menu) { return menu->GetNode()->GetComponentInChildren<DebugToastComponent>()->GetToast(); }
    // The index is the entry's place in the column, counted from 0, so reordering the entries
    // changes what the tests tap.
    Platform::Node* Entry(DebugMenu* menu, int index) { return menu->GetNode()->Find("DebugPanel/SafeArea/Root/Opened/Column")->GetChild(index); }
    // Taps the entry and waits for the toast that confirms it; its text.
    std::string TapAndHear(DebugMenu* menu, int index) {
        Toast* toast = ToastOf(menu);
        // Empties the text first; otherwise the toast of the previous tap, still showing, would
        // end the wait at once and its old text would be returned.
        toast->Open("");
        Platform::UITestInput::Tap(Entry(menu, index));
        // The bound keeps a missing toast from hanging the test; the caller's text comparison then
        // fails.
        screen.engine->RunUntil([&] { return toast->IsShown() && !toast->Text().empty(); }, 600);
        return toast->Text();
    }

    TestSupport::OverlayScreen screen;
    FacadeTest::AccountLayer layer;
    Platform::Node* host = Platform::Node::Create("Host");
};

TEST_F(DebugMenuTest, EachEntryDoesWhatItSaysAndAToastConfirmsIt) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    layer.SignIn();
    const std::string id = layer.AddChild("テスト");
    DebugMenu* menu = OpenMenu();
    // The lines below dereference the menu, so the test must stop here without one.
    ASSERT_NE(menu, nullptr);
    const DebugMenu::Texts& t = menu->GetTexts();
    // Six entries, matching the indices 0 to 5 tapped below.
    ASSERT_EQ(menu->GetNode()->Find("DebugPanel/SafeArea/Root/Opened/Column")->ChildCount(), 6);
    EXPECT_TRUE(menu->GetNode()->Find("DebugPanel/SafeArea/Root/Opened")->ActiveInHierarchy()) << "the menu opens with its entries showing";

    {
        // Taps are blocked app-wide (a completion running): the entries wait like the app's buttons.
        const auto block = TapBlocker::Block("DebugMenuTest");
        // Entry 1 sets the card switch to true when it works, as the table below shows, so an
        // unset switch proves that the tap was held back. The block ends with this scope, before
        // the next taps.
        Platform::UITestInput::Tap(Entry(menu, 1));
        screen.Step(3);
        EXPECT_EQ(AchievementDebugUtils::IsShowCard(), std::nullopt);
    }
    EXPECT_EQ(TapAndHear(menu, 0), t.completedAll);
    // Read from the saved child after the toast, so this checks what was written and not only what
    // was said.
    const std::shared_ptr<PlayerData> child = PlayerData::Create(layer.Child(id));
    for (const WorkMaster& row : WorkMasterTable::All()) ASSERT_EQ(child->GetSelectionWorkProgress(row.WorkId()), 10) << row.WorkId().Value();
    for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All()) ASSERT_EQ(child->GetThemeWorkProgress(row.ThemeWorkId()), 40) << row.ThemeWorkId();

    // One tap and the whole state expected after it. isShowCard has three values: true and false
    // force the cards to earned or not earned, and no value leaves the real state.
    struct Switch {
        int entry;
        std::string toast;
        std::optional<bool> isShowCard;
        bool isNearlyComplete;
    };
    // The rows run in order and each starts from the state the last one left. Entry 4 flips its
    // switch: on in the third row, off in the fifth. Entry 3 in between clears only the card
    // override, so nearly-complete must still be true there.
    for (const Switch& s : {Switch{1, t.cardsEarnedDone, true, false}, Switch{2, t.cardsNotEarnedDone, false, false},
                            Switch{4, t.nearlyCompleteOn, false, true}, Switch{3, t.cardsRealDone, std::nullopt, true},
                            Switch{4, t.nearlyCompleteOff, std::nullopt, false}}) {
        SCOPED_TRACE(s.entry);
        EXPECT_EQ(TapAndHear(menu, s.entry), s.toast);
        EXPECT_EQ(AchievementDebugUtils::IsShowCard(), s.isShowCard);
        EXPECT_EQ(AchievementDebugUtils::IsNearlyComplete(), s.isNearlyComplete);
    }

    // Entry 5 flips too: hidden at first, shown by one tap and hidden by the next, with a
    // different toast each way.
    EXPECT_FALSE(menu->Profiler()->ActiveSelf());
    EXPECT_EQ(TapAndHear(menu, 5), t.profilerShown);
    EXPECT_TRUE(menu->Profiler()->ActiveSelf());
    EXPECT_EQ(TapAndHear(menu, 5), t.profilerHidden);
    EXPECT_FALSE(menu->Profiler()->ActiveSelf());

    EXPECT_EQ(OpenMenu(), menu) << "loading again shows the same menu";
}

TEST_F(DebugMenuTest, WithoutAChildTheCompletionSaysSo) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    layer.SignIn();
    DebugMenu* menu = OpenMenu();
    // Signed in but with no child added, so there is nobody whose works could be completed.
    EXPECT_EQ(TapAndHear(menu, 0), menu->GetTexts().noChild);
}

// A cloud account's works are completed only while offline: online, the toast says so and nothing is written.
TEST_F(DebugMenuTest, OnlineTheCompletionSaysItWaitsForOffline) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    // A ping that is answered as soon as it is asked, in 1 ms, so the check never waits on a
    // network.
    struct Answered final : PingUtils::IEcho {
        bool IsDone() const override { return true; }
        int32_t TimeMilliseconds() const override { return 1; }
    };
    // Replaces the offline answer from SetUp. It must come before the tap, and the echo below is
    // replaced with it so that no real ping is sent.
    PingUtils::OnIsReachable = [] { return true; };
    PingUtils::OnStartEcho = [](const std::string&, int) -> std::unique_ptr<PingUtils::IEcho> { return std::make_unique<Answered>(); };
    layer.SignIn();
    const std::string id = layer.AddChild("テスト");
    DebugMenu* menu = OpenMenu();
    EXPECT_EQ(TapAndHear(menu, 0), menu->GetTexts().onlyOffline);
    const std::shared_ptr<PlayerData> child = PlayerData::Create(layer.Child(id));
    // Progress still at 0 for each work shows that the refusal came before any write.
    for (const WorkMaster& row : WorkMasterTable::All()) ASSERT_EQ(child->GetSelectionWorkProgress(row.WorkId()), 0) << row.WorkId().Value();
}

TEST_F(DebugMenuTest, F12ShowsAndPutsAwayThePanelAndTheCommandLineCanShowItAtStart) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    for (const bool openAtStart : {false, true}) {
        SCOPED_TRACE(openAtStart);
        // Each round gets its own screen and opener, so the panel state of the first round does
        // not carry into the second.
        TestSupport::OverlayScreen run;
        DebugMenuOpener* opener = DebugMenuOpener::Create(openAtStart);
        run.Step(2);
        // True only when a menu exists and its panel is active up through its parents. The search
        // includes inactive nodes, so a panel that was put away is still found; a menu that was
        // never made counts as not shown.
        auto shown = [opener] {
            const DebugMenu* menu = opener->GetNode()->GetComponentInChildren<DebugMenu>(true);
            return menu && menu->Panel()->GetNode()->ActiveInHierarchy();
        };
        EXPECT_EQ(shown(), openAtStart);
        // Three presses flip the panel three times: from closed the expected states are true,
        // false, true, and from open false, true, false. The third press shows that a panel can
        // change again after a full round.
        for (const bool expected : {!openAtStart, openAtStart, !openAtStart}) {
            Platform::UITestInput::PressKey(Platform::KeyCode::F12);
            run.Step(2);
            EXPECT_EQ(shown(), expected);
        }
    }
}

// The app makes its opener at start-up: without the tools there is none, so neither the command line
// nor F12 opens a menu.
TEST_F(DebugMenuTest, WithoutTheToolsNoMenuOpensByLoadAtStartOrOnF12) {
    SKIP_WITH_DEBUG_TOOLS();
    // Loading must leave the host without children as well, not just without a menu component.
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(host->ChildCount(), 0);
    for (const bool openAtStart : {false, true}) EXPECT_EQ(DebugMenuOpener::Create(openAtStart), nullptr) << openAtStart;
    screen.Step(2);
    Platform::UITestInput::PressKey(Platform::KeyCode::F12);
    screen.Step(2);
    // Goes through the roots of all scenes, inactive nodes included, since a menu made by an
    // opener would not have to sit under the host.
    for (Platform::Scene* scene : screen.engine->Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes()) EXPECT_EQ(root->GetComponentInChildren<DebugMenu>(true), nullptr);
}

TEST(DebugMenuScreenshot, ThePanelAToastAndTheProfilerStandApartOverTheScreen) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    auto window = DialogTest::HeadlessWindow(1920, 1080);
    // Without a window there is no back buffer to read.
    ASSERT_TRUE(window);
    TestSupport::OverlayScreen screen;
    DialogTest::AddBackdrop(screen.canvas);
    Platform::Node* host = Platform::Node::Create("Host");
    DebugMenuLoader::Load(host);
    screen.Step(2);
    DebugMenu* menu = host->GetComponentInChildren<DebugMenu>();
    // Switched on directly, without its entry, so that the only toast in the picture is the one
    // opened below.
    menu->Profiler()->SetActive(true);
    menu->GetNode()->GetComponentInChildren<DebugToastComponent>()->Open("カードを ぜんぶ もっている ことに しました");
    // The toast must still be up after these frames, as its board is measured below.
    screen.Step(40);

    const auto image = window->Device().ReadBackBuffer();
    // Saved before the checks, so a failing run still leaves its picture.
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_DEBUG_MENU_SHOTS") / "DebugMenu.png").string());
    // Pixels from the bottom left: share of dark pixels in a box.
    auto dark = [&](int x0, int y0, int x1, int y1) {
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) n += image.GetPixel(x, y).r < 90 ? 1 : 0;
        return static_cast<float>(n) / static_cast<float>(all);
    };
    EXPECT_GT(dark(60, 440, 480, 1000), 0.3f) << "the panel's board in the upper left";
    EXPECT_GT(dark(40, 40, 380, 300), 0.5f) << "the profiler's board in the lower left";
    EXPECT_GT(dark(860, 130, 1060, 170), 0.5f) << "the toast's board low in the middle";
    // The upper limit guards the other way: a board that grew or moved into this area would darken
    // it.
    EXPECT_LT(dark(1300, 400, 1800, 900), 0.05f) << "the screen beside them shows through";
}

}  // namespace
}  // namespace MyProject
