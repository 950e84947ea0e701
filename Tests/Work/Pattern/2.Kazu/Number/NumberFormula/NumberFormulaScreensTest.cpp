// The formula screens on their shipped templates and rows, answered through the event system: what a
// right answer does before the last one, and what the screen shows once a task is solved.
#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

namespace {

// Each test sets up a work from its first shipped row, reads the numbers, symbols and results off
// the panels' texts and works the formulas out for itself, so it holds for whichever formulas were
// drawn. It then drags or taps through the event system and judges by the host's counts of rights
// and misses. The waits between steps are part of the checks, since several expectations hold only
// until a delayed reaction has run.
struct Screen {
    explicit Screen(const std::string& workId) : row(workId + "_1") {
        auto* work = board.Make<MyProject::IWorkMixPatternBase>(row.Row().Kind().templatePath);
        auto setup = work->SetupAsync(
            row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(workId), MyProject::MissionNumber(1), 1, 1, false, false)));
        board.Await(setup);
        board.Seconds(1.5f);
    }
    // The shown panels under the screen's node of that name, in grid order.
    std::vector<Platform::Node*> Panels(const char* parent = "Panels") const {
        // The parent is used without a null check, so the name must be one the screen has.
        // Inactive panels are skipped, and an index into the result counts shown panels alone.
        std::vector<Platform::Node*> panels;
        Platform::Node* root = board.root->Find(parent);
        for (int i = 0; i < root->ChildCount(); ++i)
            if (root->GetChild(i)->ActiveInHierarchy()) panels.push_back(root->GetChild(i));
        return panels;
    }
    // Declared before the row, so it is built first and destroyed last.
    AdditionCoreTest::Board board;
    TestSupport::ShippedWorkRow row;
};

std::string Text(Platform::Node* panel, const char* path) { return panel->Find(path)->GetComponent<Platform::TextMesh>()->text(); }
// std::stoi throws on a text that does not begin with a number, so this is for number texts and
// not for the symbol.
int Number(Platform::Node* panel, const char* path) { return std::stoi(Text(panel, path)); }
// Any symbol other than "+" counts as minus: with 5 and 2 on the panel, "+" gives 7 and anything
// else gives 3.
int Worked(Platform::Node* panel, const std::string& symbol) {
    return symbol == "+" ? Number(panel, "Left") + Number(panel, "Right") : Number(panel, "Left") - Number(panel, "Right");
}

TEST(NumberFormulaScreens, SymbolCardsSolveTheTaskOnlyWithTheLastGapAndAMisfitGoesHome) {
    Screen s("number_formula_1");
    std::vector<MyProject::DraggableTextCard*> cards = AdditionCoreTest::Shown<MyProject::DraggableTextCard>(s.board.root);
    ASSERT_EQ(cards.size(), 6u);
    const std::vector<Platform::Node*> panels = s.Panels();
    ASSERT_EQ(panels.size(), 3u);
    std::vector<bool> used(cards.size());
    // Finds the first unused card whose symbol makes the panel come out at its result, or, with
    // fits false, one that does not. It returns cards.size() when there is none, so callers check
    // the index before using it.
    auto cardFor = [&](Platform::Node* panel, bool fits) -> size_t {
        for (size_t c = 0; c < cards.size(); ++c)
            if (!used[c] && (Worked(panel, cards[c]->CharacterText()->text()) == Number(panel, "Result")) == fits) return c;
        return cards.size();
    };

    // A panel whose second number is not 0 has a card that does not fit it.
    for (Platform::Node* panel : panels) {
        // With 0 on the right both signs give the same, as in 4 + 0 and 4 - 0, so neither would be
        // a misfit here.
        if (Number(panel, "Right") == 0) continue;
        const size_t misfit = cardFor(panel, false);
        ASSERT_LT(misfit, cards.size());
        // Taken before the drag, as the place the card must return to.
        const glm::vec3 home = cards[misfit]->GetNode()->LocalPosition();
        Platform::UITestInput::DragTo(cards[misfit]->GetNode()->Find("Plate"), panel->Find("Gap"), 10);
        s.board.Seconds(1.0f);
        EXPECT_LT(glm::distance(cards[misfit]->GetNode()->LocalPosition(), home), 1e-3f) << "a misfit goes back to its place";
        EXPECT_TRUE(panel->Find("Gap")->GetComponent<MyProject::DropComponent>()->CanDrop()) << "and the gap stays open";
        // One misfit is enough. Its card is not marked as used, so it can still fill a gap it fits
        // below.
        break;
    }
    for (size_t p = 0; p < panels.size(); ++p) {
        const size_t c = cardFor(panels[p], true);
        ASSERT_LT(c, cards.size());
        used[c] = true;
        Platform::UITestInput::DragTo(cards[c]->GetNode()->Find("Plate"), panels[p]->Find("Gap"), 10);
        // The wait after the last drop is only half a second, so the check below still falls
        // before the host is told. The full second that follows the loop then brings the count to
        // 1.
        s.board.Seconds(p + 1 < panels.size() ? 1.0f : 0.5f);
        EXPECT_EQ(s.board.host.Rights(), 0) << "after right drop " << p + 1;
    }
    s.board.Seconds(1.0f);
    EXPECT_EQ(s.board.host.Rights(), 1) << "the third right drop solves the task a second later";
    // The placed cards are still counted as shown: three on the gaps and three left over make six.
    EXPECT_EQ(AdditionCoreTest::Shown<MyProject::DraggableTextCard>(s.board.root).size(), 6u) << "the three cards left over stay";
}

TEST(NumberFormulaScreens, TheWrongResultIsReadOutAndPutRightOnlyWhenTapped) {
    Screen s("number_formula_5");
    const std::vector<Platform::Node*> panels = s.Panels();
    ASSERT_EQ(panels.size(), 3u);
    Platform::Node* wrong = nullptr;
    Platform::Node* right = nullptr;
    // The conditional picks which of the two pointers receives the panel. A formula 3 + 2 shown
    // with 6 works out at 5 and so becomes the wrong one; of several true ones the last is kept.
    for (Platform::Node* panel : panels) (Worked(panel, Text(panel, "Symbol")) == Number(panel, "Result") ? right : wrong) = panel;
    ASSERT_TRUE(wrong && right);
    const int shown = Number(wrong, "Result");

    s.board.Tap(right);
    EXPECT_EQ(s.board.host.Misses(), 1) << "a true formula is a miss";
    s.board.Seconds(0.5f);
    EXPECT_EQ(Number(wrong, "Result"), shown) << "the wrong result stays until its formula is tapped";

    Platform::UITestInput::Tap(wrong);
    // The old result must still stand 1.5 seconds after the tap, and the corrected one after 8
    // seconds more.
    s.board.Seconds(1.5f);
    EXPECT_EQ(Number(wrong, "Result"), shown) << "read out before it is put right";
    s.board.Seconds(8.0f);
    EXPECT_EQ(Number(wrong, "Result"), Worked(wrong, Text(wrong, "Symbol")));
    EXPECT_EQ(s.board.host.Rights(), 1);
}

TEST(NumberFormulaScreens, APickedFormulaTappedAgainIsNoMissAndTheThirdPickSolves) {
    Screen s("number_formula_4");
    std::vector<Platform::Node*> panels = s.Panels();
    ASSERT_EQ(panels.size(), 3u);
    // Largest result first, so index 0 is the right first pick and index 2 the right last one.
    std::sort(panels.begin(), panels.end(), [](Platform::Node* a, Platform::Node* b) { return Number(a, "Result") > Number(b, "Result"); });
    s.board.Tap(panels[2]);
    EXPECT_EQ(s.board.host.Misses(), 1) << "the smallest first";
    s.board.Tap(panels[0]);
    // This second tap must count neither as a miss nor as the next pick, or the counts below would
    // differ.
    s.board.Tap(panels[0]);
    s.board.Tap(panels[1]);
    EXPECT_EQ(s.board.host.Misses(), 1) << "a picked formula tapped again";
    EXPECT_EQ(s.board.host.Rights(), 0);
    // The panel that was a miss at the start is now the right one, because the two larger results
    // are already picked.
    Platform::UITestInput::Tap(panels[2]);
    s.board.Seconds(1.5f);
    EXPECT_EQ(s.board.host.Rights(), 1);
    EXPECT_EQ(s.board.host.Misses(), 1);
}

}  // namespace
