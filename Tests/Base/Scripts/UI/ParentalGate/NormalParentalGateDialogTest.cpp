/*
 * Drives the normal gate as a user would, with holds and taps sent through the event system, and
 * checks what the screen shows, what the opening task returns and how long the gates stay shut. A
 * hold fills the gauge; a right answer leads to the next question, and a wrong one ends the
 * opening with false and starts a wait. That wait and the row of wrong answers live in
 * ParentalGateLock and not in a dialog, so tests can read them there, carry them to a second
 * dialog and move them through the clock they install. The question maker is tested alone first,
 * and the stored lock is tested last over several engine lifetimes.
 */
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include <algorithm>
#include <random>
#include <set>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialogData.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Base/Scripts/UI/ParentalGate/ParentalGateTestSupport.h"
#include "Tests/Platform/Device/DeviceTestSupport.h"
#include "Base/Scripts/System/KeyValueStore/LocalStore.h"
#include "Platform/Device/AppPaths.h"
#include "Tests/Support/TempFolder.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// The upper bounds are exclusive: 1, 10 gives factors 1 to 9, and 11, 100 gives answers 11 to 99.
// The draws are random, so 300 rounds are made for each answer count, and the trace names the
// factors of the round that broke a rule. A count of 1 leaves room for the product alone.
TEST(NormalParentalGateDialogData, FactorsAreOneDigitWithAProductOfElevenOrMoreOfferedOnce) {
    for (int answerCount : {1, 4, 6}) {
        for (int i = 0; i < 300; ++i) {
            NormalParentalGateDialogData q(answerCount, 1, 10, 11, 100);
            SCOPED_TRACE(std::to_string(q.Number1()) + " x " + std::to_string(q.Number2()));
            ASSERT_GE(q.Number1(), 1);
            ASSERT_LE(q.Number1(), 9);
            ASSERT_GE(q.Number2(), 1);
            ASSERT_LE(q.Number2(), 9);
            ASSERT_EQ(q.Answer(), q.Number1() * q.Number2());
            ASSERT_GE(q.Answer(), 11);
            const auto& answers = q.AnswerArray();
            ASSERT_EQ(static_cast<int>(answers.size()), answerCount);
            ASSERT_EQ(std::count(answers.begin(), answers.end(), q.Answer()), 1);
            ASSERT_EQ(std::set<int>(answers.begin(), answers.end()).size(), answers.size());
            for (int a : answers) {
                ASSERT_GE(a, 11);
                ASSERT_LE(a, 99);
            }
        }
    }
}

// With four places drawn evenly, 200 questions would miss one of them with a chance of about 4 x
// 0.75^200, which is practically nil, so the test can demand that all four turn up.
TEST(NormalParentalGateDialogData, TheProductIsNotAlwaysInTheSamePlace) {
    std::set<int> places;
    for (int i = 0; i < 200; ++i) {
        NormalParentalGateDialogData q(4, 1, 10, 11, 100);
        // The index is the distance between two iterators, which has a meaning only if each
        // AnswerArray() call gives the same container and not a fresh copy.
        places.insert(static_cast<int>(std::find(q.AnswerArray().begin(), q.AnswerArray().end(), q.Answer()) - q.AnswerArray().begin()));
    }
    EXPECT_EQ(places.size(), 4u);
}

// With all but two products marked as asked, the maker has to find the two that are left. 72 comes
// from 8 x 9 and 9 x 8, 81 from 9 x 9 alone. Once those are marked too, the constructor must throw
// instead of searching on without end.
TEST(NormalParentalGateDialogData, AnAskedProductIsNeverAskedAgain) {
    // Every product of 1..9 from 11 on but 72 and 81.
    std::vector<int> asked;
    // The count check keeps one entry per product, since 12 comes up as 2 x 6, 3 x 4, 4 x 3 and 6
    // x 2.
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            if (a * b >= 11 && a * b != 72 && a * b != 81 && std::count(asked.begin(), asked.end(), a * b) == 0) asked.push_back(a * b);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(NormalParentalGateDialogData(4, 1, 10, 11, 100, asked).Answer());
    EXPECT_EQ(seen, (std::set<int>{72, 81}));
    asked.push_back(72);
    asked.push_back(81);
    EXPECT_THROW(NormalParentalGateDialogData(4, 1, 10, 11, 100, asked), Platform::ArgumentOutOfRangeException);
}

TEST(NormalParentalGateDialogData, SettingsThatCouldNeverMakeAQuestionAreRefused) {
    EXPECT_THROW(NormalParentalGateDialogData(4, 1, 3, 11, 100), Platform::ArgumentOutOfRangeException);  // 2 x 2 < 11
    // The range 11 to 12 holds two numbers, too few for four different answers.
    EXPECT_THROW(NormalParentalGateDialogData(4, 1, 10, 11, 13), Platform::ArgumentOutOfRangeException);
}

// The shipped normal gate under a screen, on a gates' clock the test moves: frame time plus the jumps.
class NormalParentalGateDialogTest : public ::testing::Test {
protected:
    // The lock reads its time through this function, so adding to jumped ends a wait without
    // stepping through its frames. Frame time is still included, which is why the checks on a
    // running wait allow a small tolerance.
    void SetUp() override {
        ParentalGateLock::Clock() = [this] { return jumped + Platform::Time::unscaledTime(); };
        gate = Make();
    }
    NormalParentalGateDialog* Make() {
        return screen.Instantiate("UI/ParentalGate/NormalParentalGateDialog")->GetComponent<NormalParentalGateDialog>();
    }
    // Filters by the button's own switch and not by its visibility in the hierarchy. While the
    // wait message hides the whole question the list therefore stays filled, and a test can still
    // take its front() to check that it is hidden.
    std::vector<AnswerButton*> Buttons() const {
        std::vector<AnswerButton*> list;
        for (const auto& e : *gate->AnswerButtons()->Elements())
            if (e->GetNode()->ActiveSelf()) list.push_back(e.Get());
        return list;
    }
    std::string QuestionLine() const { return gate->Examination()->GetNode()->GetComponent<Platform::Text>()->text(); }
    std::vector<int> Question() const { return ParentalGateTest::NumbersIn(QuestionLine()); }
    // The first two numbers in the line are the factors; a later one belongs to the hint. at()
    // throws if the text holds fewer than two, so a broken question line fails the test instead of
    // giving a random product.
    int Product() const {
        const auto q = Question();
        return q.at(0) * q.at(1);
    }
    std::string Progress() const { return gate->GetNode()->Find("Window/Question/Progress")->GetComponent<Platform::Text>()->text(); }
    // With right false this is the first button in order whose number is not the product. It
    // returns null if none fits, which Hold turns into a test failure.
    AnswerButton* ButtonWith(bool right) const {
        const int product = Product();
        for (AnswerButton* b : Buttons())
            if ((std::stoi(b->NumberText()->text()) == product) == right) return b;
        return nullptr;
    }
    // A hold through the event system, released, and the frames for the gate to take it.
    void Hold(AnswerButton* button, int frames = 64) {
        // A failed ASSERT leaves just this helper and not the test that called it, so callers wrap
        // Hold in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(button);
        Platform::UITestInput::Hold(button->GetNode(), frames);
        screen.Step(frames + 3);
    }
    // Right answers to `count` questions in a row.
    void AnswerRight(int count) {
        for (int i = 0; i < count; ++i) ASSERT_NO_FATAL_FAILURE(Hold(ButtonWith(true)));
    }
    // Opens the gate and answers `right` questions, then a wrong one; the opening has closed.
    void FailAfter(int right) {
        // Works whether or not the gates are shut: with no wait left, the jump adds a mere
        // hundredth of a second. The row of wrong answers is left as it was, so repeated calls
        // make it longer.
        auto task = gate->OpenAsync();
        screen.Settle();
        JumpPastTheWait();
        ASSERT_NO_FATAL_FAILURE(AnswerRight(right));
        ASSERT_NO_FATAL_FAILURE(Hold(ButtonWith(false)));
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        ASSERT_FALSE(task.GetResult());
    }
    void JumpPastTheWait() {
        // The extra hundredth puts the clock just past the end of the wait and not on it. The two
        // frames then let an open gate replace its message with a question.
        jumped += ParentalGateLock::RemainingSeconds() + 0.01;
        screen.Step(2);
    }
    bool Shown() const { return gate->GetNode()->ActiveSelf(); }
    // Looks at the whole hierarchy, so a text that is switched on under a hidden parent does not
    // count as shown. The same goes for Asking.
    bool Waiting() const { return gate->WaitText()->GetNode()->ActiveInHierarchy(); }
    bool Asking() const { return gate->Question()->GetNode()->ActiveInHierarchy(); }

    DialogTest::DialogScreen screen;
    double jumped = 0.0;
    NormalParentalGateDialog* gate = nullptr;
};

TEST_F(NormalParentalGateDialogTest, ShowsAMultiplicationFourAnswersAndTheFirstOfFiveQuestions) {
    auto task = gate->OpenAsync();
    screen.Settle();
    const auto q = Question();
    ASSERT_EQ(q.size(), 3u);  // the two factors and the "1" of the one-second hint
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    int withProduct = 0;
    // Adds one for each button that shows the product, so a product offered twice would give 2 and
    // fail as surely as a missing one.
    for (AnswerButton* b : buttons) withProduct += std::stoi(b->NumberText()->text()) == q[0] * q[1];
    EXPECT_EQ(withProduct, 1);
    EXPECT_EQ(Progress(), TextIds::PARENTAL_GATE_PROGRESS().FormatWith(1, 5).Value());
    EXPECT_TRUE(Asking());
    EXPECT_FALSE(Waiting());
}

// Passing and closing are two steps. The fifth right hold completes the task with true but leaves
// the dialog on screen with a full gauge, and it goes away when the caller runs CloseAsync. A
// wrong answer, by contrast, closes the dialog by itself.
TEST_F(NormalParentalGateDialogTest, FiveRightHoldsPassAtOnceWithANewProductEachAndTheGateStaysOpen) {
    auto task = gate->OpenAsync();
    screen.Settle();
    std::set<int> products;
    for (int i = 0; i < NormalParentalGateDialog::QUESTION_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_EQ(Progress(), TextIds::PARENTAL_GATE_PROGRESS().FormatWith(i + 1, 5).Value());
        // The gauge has to be empty again at the start of each question, or the next hold would
        // begin partly filled.
        EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 0.0f);
        products.insert(Product());
        ASSERT_NO_FATAL_FAILURE(Hold(ButtonWith(true)));
    }
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(products.size(), 5u);
    screen.Settle();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 1.0f);
    EXPECT_EQ(ParentalGateLock::RemainingSeconds(), 0.0);

    auto close = gate->CloseAsync();
    screen.StepUntilDone(close);
    EXPECT_FALSE(Shown());
}

// Tries the wrong answer as the first, second and so on up to the fifth question, so right answers
// given before it cannot soften the result.
TEST_F(NormalParentalGateDialogTest, AWrongHoldAtAnyQuestionFailsAtOnceClosesAndShutsTheGates) {
    for (int right = 0; right < NormalParentalGateDialog::QUESTION_COUNT; ++right) {
        SCOPED_TRACE(right);
        // Clears the wait and the row left by the round before. Without it the second round would
        // find a count of 2 and a wait of 60 s instead of 30.
        ParentalGateLock::Pass();
        ASSERT_NO_FATAL_FAILURE(FailAfter(right));
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(TapBlocker::IsBlock());
        EXPECT_EQ(ParentalGateLock::WrongCount(), 1);
        EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), ParentalGateLock::FIRST_WAIT_SECONDS, 1.0);
    }
}

// The next question comes with the release and not with the full gauge. The finger stays down for
// 240 frames: at frame 200 the first question still stands, and at frame 245 the release has been
// taken and question 2 is there with an empty gauge.
TEST_F(NormalParentalGateDialogTest, AHoldKeptDownAfterARightAnswerDoesNotAnswerTheNextQuestion) {
    auto task = gate->OpenAsync();
    screen.Settle();
    const std::string first = QuestionLine();
    Platform::UITestInput::Hold(ButtonWith(true)->GetNode(), 240);
    screen.Step(200);
    // Long past a second more on the same place: still the first question, its gauge full.
    EXPECT_EQ(QuestionLine(), first);
    EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 1.0f);
    screen.Step(45);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(Progress(), TextIds::PARENTAL_GATE_PROGRESS().FormatWith(2, 5).Value());
    EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 0.0f);
    EXPECT_EQ(ParentalGateLock::WrongCount(), 0);
}

// A wrong button is used on purpose: had the short hold decided anything, the opening would have
// failed. After 30 of the 36 frames the gauge is partly full; ten frames later the button has been
// released and the gauge is empty. The five right answers that follow show that the broken hold
// left no trace.
TEST_F(NormalParentalGateDialogTest, ReleasingEarlyEmptiesTheGaugeAndDecidesNothing) {
    auto task = gate->OpenAsync();
    screen.Settle();
    Platform::UITestInput::Hold(ButtonWith(false)->GetNode(), 36);
    screen.Step(30);
    EXPECT_GT(gate->Gauge()->FillAmount(), 0.3f);
    EXPECT_LT(gate->Gauge()->FillAmount(), 0.7f);
    screen.Step(10);
    EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 0.0f);
    EXPECT_FALSE(task.IsCompleted());
    AnswerRight(NormalParentalGateDialog::QUESTION_COUNT);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

// Each wrong answer doubles the wait from 30 s: 60, 120, 240, 480, 960. The seventh would give
// 1920 and is cut to 1800, and the eighth stays there. Waiting out the time does not shorten the
// row, and neither does cancelling the opening at the end of a round.
TEST_F(NormalParentalGateDialogTest, TheWaitDoublesWithEachWrongAnswerAndTheParentReadsItInsteadOfAQuestion) {
    struct Case {
        double wait;
        std::string message;
    };
    // Below a minute the text counts seconds, from there on minutes. Both round up: the frames
    // since the wrong answer have already taken a little off a wait of 60 s, and it still has to
    // read as 1 minute.
    const std::vector<Case> cases = {
        {30, TextIds::PARENTAL_GATE_WAIT_SECONDS().FormatWith(30).Value()},  {60, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(1).Value()},
        {120, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(2).Value()},  {240, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(4).Value()},
        {480, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(8).Value()},  {960, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(16).Value()},
        {1800, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(30).Value()}, {1800, TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith(30).Value()},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        // Zero, one or two right answers come before the wrong one, which shows that right answers
        // short of a full pass do not end the row.
        ASSERT_NO_FATAL_FAILURE(FailAfter(static_cast<int>(k % 3)));
        EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), cases[k].wait, 1.0);
        // Reopened at once: the message instead of the question, no answer to hold, the time left.
        auto task = gate->OpenAsync();
        screen.Settle();
        EXPECT_TRUE(Shown());
        EXPECT_TRUE(Waiting());
        EXPECT_FALSE(Asking());
        EXPECT_EQ(Buttons().front()->GetNode()->ActiveInHierarchy(), false);
        EXPECT_EQ(gate->WaitText()->text(), cases[k].message);
        // Just before its end the gate is still shut; the wait counts down on the text.
        jumped += ParentalGateLock::RemainingSeconds() - 2.5;
        // The jump leaves 2.5 s and two frames take a little more, so rounding up gives the 3
        // expected below.
        screen.Step(2);
        EXPECT_TRUE(Waiting());
        EXPECT_EQ(gate->WaitText()->text(), TextIds::PARENTAL_GATE_WAIT_SECONDS().FormatWith(3).Value());
        // Then the same opening asks its first question.
        jumped += 3.0;
        // 3 s more on the clock goes past the 2.5 s that were left. The task is still the one from
        // before the wait ended, so the message has to give way to a question without a new
        // opening.
        screen.Step(2);
        EXPECT_FALSE(Waiting());
        EXPECT_TRUE(Asking());
        EXPECT_EQ(Progress(), TextIds::PARENTAL_GATE_PROGRESS().FormatWith(1, 5).Value());
        EXPECT_FALSE(task.IsCompleted());
        // Ends the opening, so that FailAfter can open the gate afresh in the next round.
        screen.TapBackdrop();
        screen.StepUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
    }
}

// Two wrong answers make a wait of 60 s, which must outlive the dialog that caused it, hold for a
// new one and survive a cancel. Then a pass has to clear it.
TEST_F(NormalParentalGateDialogTest, TheWaitHoldsForEveryGateOfTheAppAndEndsOnlyWithAPass) {
    ASSERT_NO_FATAL_FAILURE(FailAfter(2));
    ASSERT_NO_FATAL_FAILURE(FailAfter(0));
    // Another screen's gate, the first one gone.
    Platform::DestroyImmediate(gate->GetNode());
    // The old pointer is dead after the destroy, and the helpers all go through gate, so it must
    // be set again before any of them is used.
    gate = Make();
    auto shut = gate->OpenAsync();
    screen.Settle();
    EXPECT_TRUE(Waiting());
    EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), 60.0, 1.5);
    // Cancelling the message keeps the wait as it was.
    screen.Tap(gate->Close()->GetNode());
    screen.StepUntilDone(shut);
    ASSERT_TRUE(shut.IsCompleted());
    EXPECT_FALSE(shut.GetResult());
    EXPECT_EQ(ParentalGateLock::WrongCount(), 2);
    EXPECT_GT(ParentalGateLock::RemainingSeconds(), 50.0);

    // After the wait the parent answers right and gets in; the row is over.
    auto run = gate->OpenAsync();
    screen.Settle();
    JumpPastTheWait();
    ASSERT_NO_FATAL_FAILURE(AnswerRight(NormalParentalGateDialog::QUESTION_COUNT));
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.GetResult());
    EXPECT_EQ(ParentalGateLock::WrongCount(), 0);
    // A passed gate is still open, so it is closed here before FailAfter opens it again.
    auto close = gate->CloseAsync();
    screen.StepUntilDone(close);
    ASSERT_NO_FATAL_FAILURE(FailAfter(1));
    // The first wait again shows that the pass reset the row; without the reset this third wrong
    // answer would wait 120 s.
    EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), ParentalGateLock::FIRST_WAIT_SECONDS, 1.0);
}

// Each way out is tried after two right answers, when there is progress to lose. Cancelling is a
// normal end: the task succeeds with the result false, and no wait begins.
TEST_F(NormalParentalGateDialogTest, BackdropCloseButtonAndBackKeyCancelWithoutAWait) {
    enum class Way { Backdrop, CloseButton, BackKey };
    for (Way way : {Way::Backdrop, Way::CloseButton, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto task = gate->OpenAsync();
        screen.Settle();
        ASSERT_NO_FATAL_FAILURE(AnswerRight(2));
        if (way == Way::Backdrop) screen.TapBackdrop();
        else if (way == Way::CloseButton) screen.Tap(gate->Close()->GetNode());
        else screen.PressBack();
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_FALSE(task.GetResult());
        EXPECT_FALSE(Shown());
        // Whatever the gate registered for the back key has to be gone after each way of closing.
        EXPECT_EQ(AndroidBackKey::Count(), 0);
        EXPECT_EQ(ParentalGateLock::RemainingSeconds(), 0.0);
    }
}

// Just the opening before is compared. Older products have to come back, since eight openings show
// 40 products while the factors 1 to 9 make only 26 different ones from 11 on.
TEST_F(NormalParentalGateDialogTest, EachOpeningAsksProductsTheLastOpeningDidNotAsk) {
    std::vector<int> last;
    for (int opening = 0; opening < 8; ++opening) {
        SCOPED_TRACE(opening);
        auto task = gate->OpenAsync();
        screen.Settle();
        std::vector<int> now;
        for (int i = 0; i < 4; ++i) {
            now.push_back(Product());
            ASSERT_NO_FATAL_FAILURE(Hold(ButtonWith(true)));
        }
        // The fifth product is read but never answered, and it still counts as asked: the next
        // opening must avoid it too.
        now.push_back(Product());
        screen.TapBackdrop();
        screen.StepUntilDone(task);
        EXPECT_EQ(std::set<int>(now.begin(), now.end()).size(), now.size());
        for (int p : now) EXPECT_EQ(std::count(last.begin(), last.end(), p), 0) << p;
        last = now;
    }
}

// Children who hold answers at random, on a coarse frame clock (a tenth of a second a frame) so that
// thousands of them fit: each holds a random shown answer for 1.2 s at a time through the event system,
// and reopens the gate at once after a failure, waiting out the message as long as it is shown, for
// ten minutes of the gates' clock.
TEST(NormalParentalGateRandomChildren, FewerThanOneInAHundredGetInWithinTenMinutes) {
    // Every wrong answer keeps the wait on disk; thousands of them run short in a folder in memory.
    const std::filesystem::path data = Platform::AppPaths::PersistentDataPath();
    const TestSupport::TempFolder memory("gate-children", std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
    Platform::AppPaths::SetPersistentDataPath(memory.Path());
    // Puts the data path back on every way out, including a failed ASSERT. As it is declared after
    // the folder, it is destroyed first, so the path no longer points there when the folder goes.
    struct Restore {
        std::filesystem::path data;
        ~Restore() { Platform::AppPaths::SetPersistentDataPath(data); }
    } restore{data};
    DialogTest::DialogScreen screen(false);
    Platform::Engine::Settings settings;
    settings.fixedFrameStep = 0.1;
    // The engine with the coarse step is put in place before Build, so the screen runs on tenths
    // of a second from its first frame.
    screen.engine = std::make_unique<Platform::Engine>(settings);
    screen.Build();
    double jumped = 0.0;
    ParentalGateLock::Clock() = [&] { return jumped + Platform::Time::unscaledTime(); };
    auto* gate = screen.Instantiate("UI/ParentalGate/NormalParentalGateDialog")->GetComponent<NormalParentalGateDialog>();

    constexpr int kChildren = 4000;
    constexpr double kTenMinutes = 600.0;
    int passed = 0, questions = 0, rightHolds = 0, mostOpenings = 0;
    for (int child = 0; child < kChildren; ++child) {
        // The library's random source and the child's hands each get a seed of their own from the
        // child's number, so a run can be repeated draw for draw.
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(1000 + child);
        std::mt19937 hands(static_cast<uint32_t>(child));
        // Each child starts with no wait, no wrong answers and no products to avoid; otherwise the
        // luck of one child would shape the next one's chances.
        ParentalGateLock::Pass();
        ParentalGateLock::SetLastAnswers({});
        const double start = ParentalGateLock::Clock()();
        const auto elapsed = [&] { return ParentalGateLock::Clock()() - start; };
        int openings = 0;
        bool in = false;
        while (!in && elapsed() < kTenMinutes) {
            auto task = gate->OpenAsync();
            screen.Step(3);
            if (gate->WaitText()->GetNode()->ActiveInHierarchy()) {
                const double left = ParentalGateLock::RemainingSeconds();
                // A wait that ends at or after the ten minutes cannot help this child any more, so
                // it cancels and stops. After the fifth failure, at about 450 s, the wait is 480 s
                // and ends near 930 s.
                if (elapsed() + left >= kTenMinutes) {
                    screen.TapBackdrop();
                    screen.StepUntilDone(task);
                    break;
                }
                // Skips the wait on the clock in one step. Without the jump each child would need
                // thousands of frames.
                jumped += left + 0.01;
                screen.Step(2);
            }
            ASSERT_TRUE(gate->Question()->GetNode()->ActiveInHierarchy());
            ++openings;
            while (!task.IsCompleted()) {
                std::vector<Node*> shown;
                for (const auto& e : *gate->AnswerButtons()->Elements())
                    if (e->GetNode()->ActiveInHierarchy()) shown.push_back(e->GetNode());
                ASSERT_EQ(shown.size(), 4u);
                // The question has to be read before the hold, because a right answer replaces its
                // text.
                const auto before = ParentalGateTest::NumbersIn(gate->Examination()->GetNode()->GetComponent<Platform::Text>()->text());
                Node* pick = shown[std::uniform_int_distribution<size_t>(0, 3)(hands)];
                const bool right = std::stoi(pick->GetComponentInChildren<Platform::Text>()->text()) == before.at(0) * before.at(1);
                Platform::UITestInput::Hold(pick, 12);
                // The hold lasts 12 frames, or 1.2 s, and the three frames after it let the gate
                // take the release and show the next question.
                screen.Step(15);
                ++questions;
                rightHolds += right;
            }
            in = task.GetResult() && elapsed() <= kTenMinutes;
            // Only a pass leaves the dialog open, so only then does it need closing before the
            // next child.
            if (task.GetResult()) {
                auto close = gate->CloseAsync();
                screen.StepUntilDone(close);
            }
        }
        passed += in;
        if (!in) mostOpenings = std::max(mostOpenings, openings);
    }
    // The holds are real: about one question in four answered right.
    EXPECT_NEAR(static_cast<double>(rightHolds) / questions, 0.25, 0.02) << questions << " questions";
    // Five openings in ten minutes (at 0, 30, 90, 210 and 450 s), no more.
    EXPECT_EQ(mostOpenings, 5);
    // 1 - (1023/1024)^5 = 0.49 %; the bound with room for the children's luck.
    const double rate = static_cast<double>(passed) / kChildren;
    // The expected rate means about 19 or 20 of the 4000 children, and the bound allows fewer than
    // 40.
    EXPECT_LT(rate, 0.01) << passed << " of " << kChildren;
    RecordProperty("passed", passed);
}

// A child who closes the app and starts it again finds the gates as shut as they were; a file that
// cannot be read keeps them shut for the longest wait, counted from the start that found it.
TEST(ParentalGateLockOverStarts, TheWaitAndTheWrongAnswersHoldOverANewStartOfTheApp) {
    // Writes raw text straight to the lock's file, past ParentalGateLock, so a case can store what
    // the lock itself would not write. The text is captured by value because the returned function
    // runs long after this call.
    const auto stored = [](std::string text) { return [text] { LocalStore::SaveJson("parental_gate_lock", text); }; };
    struct Case {
        const char* name;
        std::function<void()> before;  // in the first run of the app
        double wait;
        int wrongCount;  // -1: a row long enough for the longest wait
        bool unreadable;
    };
    const double longest = ParentalGateLock::LONGEST_WAIT_SECONDS;
    // A wait stored far ahead is still readable: it is cut to the longest wait, its count of 3 is
    // kept and nothing is logged. In the unreadable rows the count is the trap:
    // 18446744073709551615 is 2^64 - 1 and would turn into -1 in a plain cast to a signed number,
    // so it must be refused and not converted.
    const Case cases[] = {
        {"one wrong answer", [] { ParentalGateLock::Fail(); }, ParentalGateLock::FIRST_WAIT_SECONDS, 1, false},
        {"two in a row", [] { ParentalGateLock::Fail(); ParentalGateLock::Fail(); }, 2 * ParentalGateLock::FIRST_WAIT_SECONDS, 2, false},
        {"a pass after them", [] { ParentalGateLock::Fail(); ParentalGateLock::Pass(); }, 0.0, 0, false},
        {"a wall clock set back far", stored(R"({"wrongCount": 3, "shutUntil": 1e12})"), longest, 3, false},
        {"a damaged file", stored("{\"wrongCount\": "), longest, -1, true},
        {"a count beyond any number", stored(R"({"wrongCount": 1e300, "shutUntil": 0})"), longest, -1, true},
        {"a count beyond 32 bits", stored(R"({"wrongCount": 5000000012, "shutUntil": 0})"), longest, -1, true},
        {"a count that wraps to a small one", stored(R"({"wrongCount": 18446744073709551615, "shutUntil": 0})"), longest, -1, true},
        {"a count below zero", stored(R"({"wrongCount": -3, "shutUntil": 0})"), longest, -1, true},
        {"a wait that is no number", stored(R"({"wrongCount": 0, "shutUntil": "later"})"), longest, -1, true},
        {"a wait missing", stored(R"({"wrongCount": 0})"), longest, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalStore::DeleteFile("parental_gate_lock");
        {
            // The life of an engine stands for one run of the app. The braces end the first run
            // before the second begins, so what the second one knows has come through the file.
            Platform::Engine first;
            c.before();
        }
        {
            // Made before the engine, so that a warning logged during the start is caught as well.
            DeviceTest::LogCapture log;
            Platform::Engine second;
            // The clock starts at 500 here and at 0 in the third run, while the expected wait is
            // the same. The lock therefore cannot rely on a stored reading of this clock.
            double now = 500.0;
            ParentalGateLock::Clock() = [&] { return now; };
            EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), c.wait, 2.0);
            if (c.wrongCount >= 0) {
                EXPECT_EQ(ParentalGateLock::WrongCount(), c.wrongCount);
            }
            // The wait runs on from the new start's clock.
            now += 10.0;
            EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), std::max(0.0, c.wait - 10.0), 2.0);
            // The remaining time has been asked for twice by now, and still one warning is
            // expected: an unreadable file is reported once per start.
            EXPECT_EQ(log.Count(Platform::LogType::Warning, "parental gate"), c.unreadable ? 1 : 0);
            if (c.unreadable) {
                EXPECT_NE(log.All().find("parental_gate_lock"), std::string::npos) << "the warning names the file: " << log.All();
            }
        }
        if (!c.unreadable) continue;
        // The file is written anew: the next start reads it without a word, and the wait does not start over.
        DeviceTest::LogCapture log;
        Platform::Engine third;
        double now = 0.0;
        ParentalGateLock::Clock() = [&] { return now; };
        EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), longest, 2.0);
        EXPECT_EQ(log.Count(Platform::LogType::Warning, "parental gate"), 0);
        // A wrong answer after it waits the longest again: the row goes on from the longest wait.
        now += longest;
        ParentalGateLock::Fail();
        EXPECT_NEAR(ParentalGateLock::RemainingSeconds(), longest, 1.0);
    }
}

}  // namespace
}  // namespace MyProject
