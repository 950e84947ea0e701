// The shipped debug panel: its app-wide switch, its entries, its two looks and the place it is dragged to;
// without the debug tools, that nothing of it shows.
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Packages/Sorvel.UIDebugText/Runtime/DebugText.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Support/DebugToolsBuild.h"
#include "Support/OverlayScreen.h"

namespace Sorvel {
namespace {

constexpr const char* kPanel = "UI/DebugMenu/DebugPanel";

class DebugPanelTest : public ::testing::Test {
protected:
    // Each call adds another copy of the panel prefab to the same screen, so one test can compare
    // an older panel with a newer one.
    DebugPanel* NewPanel() { return screen.Add<DebugPanel>(kPanel); }
    static Platform::Node* At(DebugPanel* panel, const char* path) { return panel->GetNode()->Find(path); }
    static Platform::Node* Column(DebugPanel* panel) { return At(panel, "SafeArea/Root/Opened/Column"); }
    // Reads the button texts in child order, which is what lets a test compare order as well as
    // content. Every child of the column must carry a DebugPanelButton, since its result is used
    // without a null check.
    static std::vector<std::string> Labels(DebugPanel* panel) {
        std::vector<std::string> labels;
        Platform::Node* column = Column(panel);
        for (int i = 0; i < column->ChildCount(); ++i) labels.push_back(column->GetChild(i)->GetComponent<Internal::DebugPanelButton>()->Label()->text());
        return labels;
    }

    TestSupport::OverlayScreen screen;
};

TEST_F(DebugPanelTest, SettingIsDisableEitherWayDestroysEveryLivePanelAndWhileTrueNewOnesGoAtOnce) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    // False is tried as well as true because assigning either value clears the live panels; the
    // two differ only in what happens to panels made afterwards.
    for (const bool value : {true, false}) {
        SCOPED_TRACE(value);
        // A screen for each value, so neither panels nor the switch's effect on them carry over
        // from the previous round.
        TestSupport::OverlayScreen fresh;
        DebugPanel* gone = fresh.Add<DebugPanel>(kPanel);
        // Held as a Ref, which turns false once its node is destroyed, so it can be tested after
        // the panels are gone where a plain pointer could not.
        Platform::Ref<Platform::Node> first = fresh.Add<DebugPanel>(kPanel)->GetNode();
        Platform::Ref<Platform::Node> second = fresh.Add<DebugPanel>(kPanel)->GetNode();
        Platform::Ref<DebugText> text = fresh.Add<DebugText>("UI/DebugMenu/DebugText");
        // A panel that went with its screen stays listed, dead, and is passed over.
        Platform::Destroy(gone->GetNode());
        fresh.Step();
        // Three were added and one was destroyed, yet the count is still 3: the list keeps the
        // dead entry until the switch is set.
        ASSERT_EQ(DebugPanel::LiveCount(), 3u);

        DebugPanel::IsDisable(value);
        fresh.Step();
        EXPECT_FALSE(first) << "live panels are destroyed";
        EXPECT_FALSE(second);
        EXPECT_EQ(DebugPanel::LiveCount(), 0u);
        EXPECT_TRUE(text) << "the debug texts are a switch of their own";

        Platform::Ref<Platform::Node> later = fresh.Add<DebugPanel>(kPanel)->GetNode();
        fresh.Step();
        // With true the late panel is gone after one step; with false it lives, although the same
        // call destroyed the earlier ones.
        EXPECT_EQ(static_cast<bool>(later), !value) << "a panel that wakes while disabled destroys itself";
    }
}

TEST_F(DebugPanelTest, SetupLaysOutOneButtonPerEntryThatRunsItsOwnActionAndAnEmptyListLeavesAnEmptyColumn) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    DebugPanel* panel = NewPanel();
    // Opened first, because the column of entries sits under Opened and a tap needs it showing.
    panel->SetState(true);
    std::vector<std::string> clicks;
    // The label is copied into the action while clicks is shared by reference, so every entry
    // reports its own name to the one list.
    auto entry = [&clicks](std::string label) { return DebugPanelData(label, [&clicks, label] { clicks.push_back(label); }); };
    Platform::Node* source = At(panel, "SafeArea/Root/Opened/EntrySource");

    // Goes from three entries to one to none, so buttons left over from a longer list would show
    // up in the comparison.
    const std::vector<std::vector<std::string>> setups = {{"いち", "に", "さん"}, {"よん"}, {}};
    for (const auto& labels : setups) {
        std::vector<DebugPanelData> entries;
        for (const std::string& label : labels) entries.push_back(entry(label));
        panel->Setup(entries);
        screen.Step();
        EXPECT_EQ(Labels(panel), labels) << "the entries of the last Setup alone, in order";
        EXPECT_FALSE(source->ActiveSelf()) << "the entry template stays switched off";
    }

    panel->Setup({entry("ご"), entry("ろく")});
    screen.Step();
    // Child 1 is the second button, so a click that ran the first entry's action, or both, would
    // fail below.
    Platform::UITestInput::Tap(Column(panel)->GetChild(1));
    screen.Step(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"ろく"});
}

TEST_F(DebugPanelTest, TheButtonsOpenAndCloseItAndANewPanelWakesInTheLookLastSet) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    DebugPanel* panel = NewPanel();
    screen.Step();
    Platform::Node* opened = At(panel, "SafeArea/Root/Opened");
    Platform::Node* closed = At(panel, "SafeArea/Root/Closed");
    EXPECT_TRUE(At(panel, "SafeArea")->ActiveSelf()) << "the safe-area panel is switched on when it starts";
    EXPECT_FALSE(opened->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());

    Platform::UITestInput::Tap(At(panel, "SafeArea/Root/Closed/OpenButton"));
    screen.Step(2);
    EXPECT_TRUE(opened->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    DebugPanel* next = NewPanel();
    // Looked at before any further step: the new panel takes the shared open state as it wakes,
    // with no frame in the closed look.
    EXPECT_TRUE(At(next, "SafeArea/Root/Opened")->ActiveSelf()) << "opened, as the last one was left";
    next->SetVisible(false);
    // Hiding works through the canvas group's alpha, separately from the opened and closed looks.
    EXPECT_EQ(next->GetNode()->GetComponent<Platform::CanvasGroup>()->alpha(), 0.0f);
    Platform::Destroy(next->GetNode());
    screen.Step();

    Platform::UITestInput::Tap(At(panel, "SafeArea/Root/Opened/CloseButton"));
    screen.Step(2);
    EXPECT_FALSE(opened->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_FALSE(DebugPanel::IsOpen());
}

TEST_F(DebugPanelTest, ADraggedPanelReopensWhereItWasLeftForTheRestOfTheRun) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    DebugPanel* panel = NewPanel();
    screen.Step();
    Platform::Node* root = At(panel, "SafeArea/Root");
    const glm::vec3 start = root->Position();
    // The drag begins on the open button, so one control has to tell a tap from a drag: the panel
    // moves by the offset and stays closed.
    Platform::UITestInput::Drag(At(panel, "SafeArea/Root/Closed/OpenButton"), {0, 0}, {300, -200}, 6);
    screen.Step(8);
    const glm::vec3 left = root->Position();
    EXPECT_NEAR(left.x - start.x, 300, 1);
    EXPECT_NEAR(left.y - start.y, -200, 1);
    EXPECT_FALSE(DebugPanel::IsOpen()) << "a drag is no tap";

    Platform::Destroy(panel->GetNode());
    DebugPanel* again = NewPanel();
    screen.Step();
    // Exact equality, not a tolerance: the position is carried over from the destroyed panel as it
    // was.
    EXPECT_EQ(At(again, "SafeArea/Root")->Position(), left);

    // A new screen stands for a new run here, and the remembered position must not reach it.
    TestSupport::OverlayScreen nextRun;
    DebugPanel* fresh = nextRun.Add<DebugPanel>(kPanel);
    nextRun.Step();
    EXPECT_EQ(At(fresh, "SafeArea/Root")->Position(), start) << "a new run starts where the template puts it";
}

// Nothing wakes a panel, so its safe-area panel stays off as the template has it, whatever a screen calls.
TEST_F(DebugPanelTest, WithoutTheToolsNothingOfItShowsAndNothingFillsIt) {
    // The opposite guard to the other tests: this one runs only in a build without the debug
    // tools.
    SKIP_WITH_DEBUG_TOOLS();
    DebugPanel* panel = NewPanel();
    panel->SetState(true);
    panel->Setup({DebugPanelData("いち", [] {}), DebugPanelData("に", [] {})});
    panel->SetVisible(false);
    panel->Close();
    screen.Step(2);
    EXPECT_FALSE(At(panel, "SafeArea")->ActiveInHierarchy());
    EXPECT_EQ(Column(panel)->ChildCount(), 0);
    // SetVisible(false) above would have set alpha to 0 with the tools present, so 1 shows that
    // the call did nothing.
    EXPECT_EQ(panel->GetNode()->GetComponent<Platform::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FALSE(DebugPanel::IsOpen());
    EXPECT_EQ(DebugPanel::LiveCount(), 0u) << "never woken, so never listed";
}

}  // namespace
}  // namespace Sorvel
