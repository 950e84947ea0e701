// The numbers a number line shows and the check of the line works' task rows, on small rows and on the
// shipped tables.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/HeardVoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject {
namespace {

namespace R = NumberLine::NumberLineRows;

TEST(NumberLineRows, TheCountUpStartsAtTheShownPlaceBelowTheQuestion) {
    struct Case {
        int question;
        std::vector<int> counted;
    };
    // 7 on a line from 20 (27): 25 hops, then 26; 3 starts at the leftmost place; 6 only hops the middle.
    for (const Case& c : std::vector<Case>{{7, {5, 6}}, {3, {0, 1, 2}}, {1, {0}}, {6, {5}}, {9, {5, 6, 7, 8}}}) {
        EXPECT_EQ(R::CountUpIndices(c.question), c.counted) << "question at " << c.question;
    }
    EXPECT_EQ(R::Numbers(20).front(), 20);
    EXPECT_EQ(R::Numbers(20).back(), 30);
    EXPECT_EQ(R::Numbers(20).size(), 11u);
}

TEST(NumberLineRows, ASwapExchangesExactlyTheTwoNeighbours) {
    const std::vector<int> line = R::Numbers(0);
    const std::vector<int> first = R::SwappedAt(line, 0);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(std::vector<int>(first.begin() + 2, first.end()), std::vector<int>(line.begin() + 2, line.end()));
    const std::vector<int> last = R::SwappedAt(line, 9);
    EXPECT_EQ(last[9], 10);
    EXPECT_EQ(last[10], 9);
}

TEST(NumberLineRows, AnEmptyCandidateListStartsTheLineAtZero) {
    EXPECT_EQ(R::DrawFirstNumber(WorkNumberLine1Master(1, {})), 0);
    const WorkNumberLine1Master row(1, {30, 40});
    std::set<int> drawn;
    for (int k = 0; k < 200; ++k) drawn.insert(R::DrawFirstNumber(row));
    EXPECT_EQ(drawn, (std::set<int>{30, 40}));
}

TEST(NumberLineRows, TheCheckRefusesLinesPastTheVoicesAndKeypadAnswersOfZero) {
    struct Case {
        std::vector<int> firsts;
        bool isKeypad;
        bool holds;
    };
    const std::vector<Case> cases{
        {{0}, true, true},      // hides 1-9: all can be typed
        {{}, true, true},       // starts at 0 as well
        {{90}, false, true},    // 90-100: the last number with a voice
        {{91}, false, false},   // 101 has none
        {{5, 91}, true, false}, // one bad candidate is enough
        {{-1}, true, false},    // the place after -1 asks for 0
        {{-1}, false, false},   // and -1 itself has no voice
    };
    for (const Case& c : cases) {
        const WorkNumberLine1Master row(7, c.firsts);
        const std::string fault = R::Fault(row, c.isKeypad);
        EXPECT_EQ(fault.empty(), c.holds) << "first " << (c.firsts.empty() ? std::string("none") : std::to_string(c.firsts.back())) << ": " << fault;
    }
    const std::vector<WorkNumberLine1Master> rows{WorkNumberLine1Master(1, {0}), WorkNumberLine1Master(2, {-1})};
    try {
        R::Check("Master/x", rows, true);
        FAIL() << "a row that asks for 0 on the keypad holds";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/x task 2"), std::string::npos) << e.what();
    }
}

// Every task of the four line works holds up under its screen's check, plays ids 1-50, and every number
// its lines can show is spoken.
TEST(NumberLineContent, EveryShippedTaskHoldsUpAndEveryNumberOnItsLinesIsSpoken) {
    for (const std::string id : {"number_line_1", "number_line_2", "number_line_3", "number_line_4"}) {
        SCOPED_TRACE(id);
        const WorkRow* row = WorkRows::FindShipped(id);
        ASSERT_NE(row, nullptr);
        WorkRowTables tables(*row);
        const auto& rows = tables.Get<WorkNumberLine1Master>("tasks").All();
        EXPECT_NO_THROW(R::Check(row->TablePath("tasks"), rows, id == "number_line_1"));
        std::set<int> ids, numbers;
        for (const WorkNumberLine1Master& task : rows) {
            ids.insert(task.TaskId());
            for (int first : task.FirstNumbers())
                for (int n : R::Numbers(first)) numbers.insert(n);
        }
        EXPECT_EQ(ids.size(), 50u);
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), 50);
        for (int n : numbers) {
            const std::string heard = TestSupport::HeardVoice(VoiceUtils::GetVoiceFileName(n));
            EXPECT_EQ(heard.find("(no voice"), std::string::npos) << n << ": " << heard;
        }
    }
}

}  // namespace
}  // namespace MyProject
