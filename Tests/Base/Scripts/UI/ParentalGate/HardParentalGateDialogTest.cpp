/*
 * Tests the parental gate that asks for the result of a multiplication, from its question table to
 * the dialog and the wait after wrong answers. The table tests need no dialog, apart from the one
 * that reads the shipped table through an instantiated gate. The dialog tests open the gate, tap
 * digit keys by their labels and look at the task's result, with a one-row table so that the
 * question is known. The wait is kept by ParentalGateLock, outside the dialog, and lasts from one
 * opening to the next, so the fixture replaces its clock to skip ahead.
 */
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialog.h"
#include <set>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Platform/Core/Time.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

TEST(HardParentalGateDialogMaster, ResultDigitsAreMostSignificantFirst) {
    struct Case {
        int result;
        std::vector<int> digits;
    };
    // 108 and 100 check that inner and trailing zeros are kept, and 42 and 7 that short results
    // are not padded to three digits.
    for (const Case& c : {Case{108, {1, 0, 8}}, Case{42, {4, 2}}, Case{100, {1, 0, 0}}, Case{7, {7}}}) {
        EXPECT_EQ(HardParentalGateDialogMaster(1, 1, c.result).ResultNumbers(), c.digits) << c.result;
    }
}

// A number that does not fit is refused with the file, the row and the field, never read wrapped.
TEST(HardParentalGateDialogMaster, ANumberOutOfRangeIsRefusedNamingTheFile) {
    struct Case {
        const char* c;
        const char* says;
    };
    // The first column is pasted into the JSON as raw text, so the last entry is a string and not
    // a number. Converted carelessly, 18446744073709551615 would wrap to -1 and 108.5 would be cut
    // to a valid looking 108.
    const Case cases[] = {
        {"1.2e107", "row 1 field 'c'"},
        {"108.5", "row 1 field 'c'"},
        {"5000000012", "row 1 field 'c'"},
        {"-5000000012", "row 1 field 'c'"},
        {"18446744073709551615", "row 1 field 'c'"},
        {"\"108\"", "row 1 field 'c'"},
    };
    for (const Case& k : cases) {
        // Rows are counted from zero. The good row in front makes the broken one row 1, so the
        // message must name the actual position.
        const std::string table = std::string(R"({"m_all": [{"a": 12, "b": 9, "c": 108}, {"a": 13, "b": 8, "c": )") + k.c + "}]}";
        // Written as try and catch because the message is checked as well as the type. ADD_FAILURE
        // is reached when Parse returns without throwing.
        try {
            HardParentalGateDialogMasterTableObject::Parse(table, "questions.json");
            ADD_FAILURE() << k.c << " was read";
        } catch (const Platform::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("questions.json ") + k.says), std::string::npos) << k.c << ": " << e.what();
        }
    }
    // The largest numbers that fit still read.
    const auto rows = HardParentalGateDialogMasterTableObject::Parse(R"({"m_all": [{"a": 2147483647, "b": -2147483648, "c": 108}]})", "q.json");
    ASSERT_EQ(rows.All().size(), 1u);
    EXPECT_EQ(rows.All()[0].FirstNumber(), 2147483647);
    EXPECT_EQ(rows.All()[0].SecondNumber(), -2147483648);
    EXPECT_EQ(rows.All()[0].ResultNumbers(), (std::vector<int>{1, 0, 8}));
}

TEST(HardParentalGateDialogMaster, TheShippedTableHasOnlyTrueThreeDigitCalculations) {
    DialogTest::DialogScreen screen;
    auto* gate = screen.Instantiate("UI/ParentalGate/HardParentalGateDialog")->GetComponent<HardParentalGateDialog>();
    const auto& rows = gate->MasterTable().All();
    // Keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GE(rows.size(), 10u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.FirstNumber() * row.SecondNumber(), row.ResultNumber()) << row.ToString();
        // The gate decides on the third digit, so a row with a shorter or longer result could not
        // be answered correctly.
        EXPECT_EQ(row.ResultNumbers().size(), 3u) << row.ToString();
    }
}

class HardParentalGateDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Adding jumped to the unscaled time lets a test skip a wait of 30 s or more without
        // stepping its frames. The lambda captures the fixture, so the clock must not be read
        // after the fixture is gone.
        ParentalGateLock::Clock() = [this] { return jumped + Platform::Time::unscaledTime(); };
        gate = screen.Instantiate("UI/ParentalGate/HardParentalGateDialog")->GetComponent<HardParentalGateDialog>();
        gate->SetMasterTable(HardParentalGateDialogMasterTableObject({HardParentalGateDialogMaster(12, 9, 108)}));
    }
    // Opens the gate as a parent who waits out a wait left by an earlier wrong result.
    Platform::Task<bool> Open() {
        auto task = gate->OpenAsync();
        screen.Settle();
        // Goes just past the end of a pending wait, for example 30.01 s ahead when 30 s remain.
        // Without one it adds 0.01 s, which does no harm. The two frames after it let the open
        // dialog notice.
        jumped += ParentalGateLock::RemainingSeconds() + 0.01;
        screen.Step(2);
        return task;
    }
    bool Waiting() const { return gate->WaitText()->GetNode()->ActiveInHierarchy(); }
    std::vector<HardParentalGate::AnswerButton*> Keys() const {
        std::vector<HardParentalGate::AnswerButton*> list;
        for (const auto& e : *gate->AnswerButtons()->Elements()) list.push_back(e.Get());
        return list;
    }
    // Reads the labels in the order of the key elements, so two openings can be compared.
    std::vector<std::string> KeyOrder() const {
        std::vector<std::string> order;
        for (auto* k : Keys()) order.push_back(k->NumberText()->text());
        return order;
    }
    void Type(int digit) {
        // Keys are found by their label because their order changes with each opening.
        for (auto* k : Keys())
            if (k->NumberText()->text() == std::to_string(digit)) {
                screen.Tap(k->GetNode());
                return;
            }
        // FAIL returns from this helper but not from the test that called it, which goes on with a
        // digit missing.
        FAIL() << "no key " << digit;
    }
    bool Shown() const { return gate->GetNode()->ActiveSelf(); }

    DialogTest::DialogScreen screen;
    double jumped = 0.0;
    HardParentalGateDialog* gate = nullptr;
};

TEST_F(HardParentalGateDialogTest, ShowsTheCalculationWithItsResultHiddenAndTenDigitKeys) {
    auto task = gate->OpenAsync();
    screen.Settle();
    EXPECT_EQ(gate->FirstNumberText()->text(), "12");
    EXPECT_EQ(gate->SecondNumberText()->text(), "9");
    EXPECT_EQ(gate->ResultNumberText()->text(), "？");
    // A set ignores the random order of the keys and still shows that all ten digits are there.
    std::set<std::string> digits;
    for (const auto& d : KeyOrder()) digits.insert(d);
    EXPECT_EQ(digits, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(HardParentalGateDialogTest, TheThirdDigitDecides) {
    struct Case {
        std::vector<int> typed;
        bool passed;
    };
    // Both wrong entries use the right digits in another order, so the order has to count. The
    // first of them leaves a wait behind, which Open skips for the next case.
    for (const Case& c : {Case{{1, 0, 8}, true}, Case{{1, 8, 0}, false}, Case{{8, 0, 1}, false}}) {
        SCOPED_TRACE(c.passed);
        auto task = Open();
        Type(c.typed[0]);
        Type(c.typed[1]);
        EXPECT_EQ(gate->ResultNumberText()->text(), std::to_string(c.typed[0]) + std::to_string(c.typed[1]));
        EXPECT_FALSE(task.IsCompleted());
        Type(c.typed[2]);
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(task.GetResult(), c.passed);
        screen.Settle();
        EXPECT_EQ(Shown(), c.passed);  // a pass stays open for the caller
        // A wrong answer closes the gate by itself, but a passed one has to be closed here before
        // the next case can open it.
        if (c.passed) {
            auto close = gate->CloseAsync();
            screen.StepUntilDone(close);
            EXPECT_FALSE(Shown());
        }
    }
}

TEST_F(HardParentalGateDialogTest, ARowWithATwoDigitResultCanNeverBePassed) {
    gate->SetMasterTable(HardParentalGateDialogMasterTableObject({HardParentalGateDialogMaster(6, 7, 42)}));
    // Three digits are needed for a decision, and neither entry equals the two digits 4, 2. The
    // entry 0, 4, 2 fails too, although 042 has the value 42, because digits are compared and not
    // values.
    for (const std::vector<int>& typed : {std::vector<int>{4, 2, 0}, std::vector<int>{0, 4, 2}}) {
        auto task = Open();
        for (int d : typed) Type(d);
        screen.StepUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.GetResult());
    }
}

TEST_F(HardParentalGateDialogTest, KeysStandInANewRandomOrderAtEachOpening) {
    std::set<std::vector<std::string>> orders;
    // If all orders are equally likely, four equal ones have a chance of 1 in the cube of 10!, so
    // the check below does not fail by luck in practice.
    for (int i = 0; i < 4; ++i) {
        auto task = gate->OpenAsync();
        screen.Settle();
        orders.insert(KeyOrder());
        screen.TapBackdrop();
        screen.StepUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.GetResult());
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(HardParentalGateDialogTest, CloseButtonAndBackKeyCancel) {
    for (bool byBackKey : {false, true}) {
        auto task = gate->OpenAsync();
        screen.Settle();
        if (byBackKey) screen.PressBack();
        else screen.Tap(gate->Close()->GetNode());
        screen.StepUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.GetResult());
        EXPECT_FALSE(Shown());
        // Each way out must take the gate off the back key list and lift the tap block, or the
        // screen below would stay unreachable.
        EXPECT_EQ(AndroidBackKey::Count(), 0);
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST_F(HardParentalGateDialogTest, AWrongResultShutsTheGatesForAGrowingWaitThatAPassEnds) {
    // The second wrong answer follows without a pass in between, so the wait doubles from 30 to 60
    // s. Open skips the first wait, but the count of wrong answers stays.
    for (double wait : {30.0, 60.0}) {
        SCOPED_TRACE(wait);
        auto wrong = Open();
        for (int d : {1, 8, 0}) Type(d);
        screen.StepUntilDone(wrong);
        ASSERT_TRUE(wrong.IsCompleted());
        // The tolerance covers the frames stepped while the gate closes, which already use up part
        // of the wait.
        EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), wait, 1.0);
        // Reopened at once: the wait instead of the calculation and its keys.
        auto shut = gate->OpenAsync();
        screen.Settle();
        EXPECT_TRUE(Waiting());
        EXPECT_FALSE(gate->Question()->GetNode()->ActiveInHierarchy());
        EXPECT_EQ(gate->WaitText()->text(), ParentalGateLock::WaitMessage(ParentalGateLock::RemainingSeconds()));
        screen.Tap(gate->Close()->GetNode());
        screen.StepUntilDone(shut);
        ASSERT_TRUE(shut.IsCompleted());
        EXPECT_FALSE(shut.GetResult());
    }
    // Closing the gate twice during a wait has not added to the count, which holds just the two
    // wrong results.
    EXPECT_EQ(ParentalGateLock::WrongCount(), 2);
    // The same opening asks once the wait is over, and a pass ends the row.
    auto task = gate->OpenAsync();
    screen.Settle();
    EXPECT_TRUE(Waiting());
    // The clock jumps while the gate is open, so this same opening has to switch from the wait to
    // the question.
    jumped += ParentalGateLock::RemainingSeconds() + 0.01;
    screen.Step(2);
    EXPECT_FALSE(Waiting());
    for (int d : {1, 0, 8}) Type(d);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    // A pass clears both the count and the wait, so the next wrong answer does not continue the
    // earlier row.
    EXPECT_EQ(ParentalGateLock::WrongCount(), 0);
    EXPECT_EQ(ParentalGateLock::RemainingSeconds(), 0.0);
}

}  // namespace
}  // namespace MyProject
