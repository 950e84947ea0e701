// The word problems written by hand and set with spinners as a child sees them, headless at 960 x 540
// over the full 19.2 x 10.8 view: each screen set up, and the spinners once the formula is set. The
// frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore13/NumberAdditionSubtractSentenceCore13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore15/NumberAdditionSubtractSentenceCore15Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore2/NumberAdditionSubtractSentenceCore2Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberAdditionSubtractSentenceCore;

class NumberSentenceWriteShot : public AdditionCoreTest::CoreShot {
protected:
    // The longest story of the family's category 2 (put together or compared), so the shot shows the widest sentence.
    template <class Pattern>
    static const Pattern& LongestStory(const char* table) {
        // One static per Pattern type: the table loads on the first call for that type, and later
        // calls for it ignore the table argument. It also keeps the returned reference valid after
        // the call.
        static const auto rows = Pattern::LoadTableObject(table);
        // Starts from the first row, so the table must not be empty. The strict comparison below
        // lets the earliest of equally long formats win.
        const Pattern* longest = &rows->All().front();
        for (const Pattern& row : rows->All())
            if (row.SentenceFormat().size() > longest->SentenceFormat().size()) longest = &row;
        return *longest;
    }
    // The core keeps running after this returns, so callers hold the formula in a local for the
    // whole test. Extra carries what a single core asks for besides, such as the hide indexes of
    // core 2.
    template <class Core, class... Extra>
    Core* SetUp(const char* rowId, const IWorkNumberAdditionSubtractPatternMaster& formula, const IWorkNumberAdditionSubtractSentencePatternMaster& story,
                Extra... extra) {
        AdditionCoreTest::Board& b = MakeBoard();
        // Kept in the fixture rather than in a local, so that the row outlives this call and is
        // still there for the taps and frames that follow.
        work = std::make_unique<TestSupport::ShippedWorkRow>(rowId);
        Core* core = b.Make<Core>(work->Row().Kind().templatePath);
        Platform::Task<> setup = core->SetupAsync(work->Attach(b.Setup()), formula, story, extra...);
        // The setup has to finish before the caller writes a frame or taps a button.
        b.Await(setup);
        return core;
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
};

TEST_F(NumberSentenceWriteShot, WriteTheHiddenOperand) {
    // Hide index 1 asks the right operand, so the canvas is asked for the single digit 7 while the
    // two-digit 15 stays on show.
    const WorkNumberSubtract1PatternMaster formula(15, 7, 8);
    const auto& story = LongestStory<WorkNumberSubtractSentence1PatternMaster>("Master/work_number_subtract_sentence_1_pattern");
    SetUp<NumberAdditionSubtractSentenceCore2Controller>("number_subtract_sentence_2_1", formula, story, std::vector<int>{1});
    Write("number_subtract_sentence_2.png");
}

TEST_F(NumberSentenceWriteShot, WriteTheResult) {
    // The result 7 is what has to be written here; the shot is taken with nothing written yet.
    const WorkNumberAddition1PatternMaster formula(3, 4, 7);
    const auto& story = LongestStory<WorkNumberAdditionSentence1PatternMaster>("Master/work_number_addition_sentence_1_pattern");
    SetUp<NumberAdditionSubtractSentenceCore15Controller>("number_addition_sentence_15_1", formula, story);
    Write("number_addition_sentence_15.png");
}

TEST_F(NumberSentenceWriteShot, SpinnersBeforeAndAfterTheFormulaIsSet) {
    const WorkNumberAddition1PatternMaster formula(2, 3, 5);
    const auto& story = LongestStory<WorkNumberAdditionSentence1PatternMaster>("Master/work_number_addition_sentence_1_pattern");
    SetUp<NumberAdditionSubtractSentenceCore13Controller>("number_addition_sentence_13_1", formula, story);
    Write("number_addition_sentence_13.png");
    // From 1, 1, 1 this makes one step left, two right and four on the result, ending at 2, 3, 5.
    // The formula first holds at the seventh tap (2 + 3 = 4 stands just before it), so the task
    // can't end early.
    for (const char* press : {"LeftPlus", "RightPlus", "RightPlus", "ResultPlus", "ResultPlus", "ResultPlus", "ResultPlus"})
        board->Tap(board->root->Find(std::string("Formula/") + press));
    Write("number_addition_sentence_13_set.png");
    // A single true shows that the second frame is of the solved screen and that the six
    // unfinished formulas on the way counted no miss.
    EXPECT_EQ(board->host.answers, (std::vector<bool>{true}));
}

}  // namespace
