#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore6/NumberAdditionCore6Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::HalfSprite;
using MyProject::WorkNumberAddition1PatternMaster;
using Core6 = MyProject::NumberAdditionCore::NumberAdditionCore6::NumberAdditionCore6Controller;

struct Core6Board : Board {
    void Build(int left, int right) {
        Core6* core = Make<Core6>("Work/Common/NumberAddition/NumberAdditionCore6");
        const WorkNumberAddition1PatternMaster row(left, right);
        auto setup = core->SetupAsync(Setup(), row, MyProject::NumberEffectSpeedType::DEFAULT);
        Await(setup);
    }
    std::string Count() { return TextOf(root->Find("RightNumber")->GetComponent<Platform::TextBase>()); }
    int SlotsOn() {
        int on = 0;
        for (HalfSprite* slot : Shown<HalfSprite>(root->Find("Slots"))) on += slot->IsOn();
        return on;
    }
};

// Plus and minus step the count within 0 and the right number, switching as many slots on; values on
// the way are no misses, and reaching the right number is the one right answer. With a right number
// of 0 the first press of either button is right.
TEST(NumberAdditionCore6, TheCountStepsWithinItsBoundsAndOnlyTheRightNumberAnswers) {
    struct Case { int left, right; std::vector<const char*> presses; std::vector<std::string> counts; std::vector<bool> answers; };
    for (const Case& c : {Case{4, 3, {"Minus", "Plus", "Plus", "Minus", "Plus", "Plus"}, {"0", "1", "2", "1", "2", "3"}, {true}},
                          Case{5, 0, {"Minus"}, {"0"}, {true}}, Case{2, 0, {"Plus"}, {"0"}, {true}}, Case{3, 2, {"Plus"}, {"1"}, {}}}) {
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right));
        Core6Board board;
        board.Build(c.left, c.right);
        EXPECT_EQ(board.Count(), "0");
        EXPECT_EQ(Shown<HalfSprite>(board.root->Find("Slots")).size(), static_cast<size_t>(c.right));
        EXPECT_EQ(board.SlotsOn(), 0) << "every slot starts off";
        for (size_t k = 0; k < c.presses.size(); ++k) {
            board.Tap(board.root->Find(c.presses[k]));
            EXPECT_EQ(board.Count(), c.counts[k]) << k;
            EXPECT_EQ(board.SlotsOn(), std::stoi(c.counts[k])) << k;
        }
        EXPECT_EQ(board.host.answers, c.answers) << "no miss on the way";
    }
}

// A count on the way only pulses: the next press is taken at once, while the pulse still runs, so a
// child pressing plus three times quickly reaches 3.
TEST(NumberAdditionCore6, APressOnTheWayLeavesTheButtonsFreeWhileTheCountPulses) {
    Core6Board board;
    board.Build(4, 3);
    for (const char* expected : {"1", "2", "3"}) {
        Platform::UITestInput::Tap(board.root->Find("Plus"));
        board.engine.Step(6);
        EXPECT_EQ(board.Count(), expected);
    }
    EXPECT_TRUE(MyProject::TapBlocker::IsBlock()) << "the right count holds the taps through its finale";
    board.engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 3'000);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

}  // namespace
