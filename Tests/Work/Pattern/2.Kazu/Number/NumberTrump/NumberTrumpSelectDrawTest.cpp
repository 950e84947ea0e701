// What the three-card screens draw: three different numbers of the row with the right one among them,
// and for the sample screens a sample that makes exactly one choice right.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <tuple>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrump1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrump/Scripts/NumberTrumpSelect/NumberTrumpSelectController.h"

namespace MyProject {
namespace {

using NumberTrumpSelect::NumberTrumpSelectController;

// The value picker's memory lives on the engine, renewed as a work scene starts.
class NumberTrumpSelectDraw : public ::testing::Test {
protected:
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
};

TEST_F(NumberTrumpSelectDraw, EachRuleDrawsThreeNumbersOfTheRowWithOneRightCard) {
    struct Case {
        const char* rule;
        bool isLarge;
    };
    const std::vector<int> numbers{2, 3, 5, 7, 8, 9, 12};
    for (const Case& c : {Case{"named", false}, Case{"same", false}, Case{"largest", true}, Case{"largest", false}, Case{"larger", true},
                          Case{"larger", false}}) {
        SCOPED_TRACE(std::string(c.rule) + (c.isLarge ? " large" : " small"));
        const WorkNumberTrump1Master row(1, numbers, {}, c.isLarge);
        for (int draw = 0; draw < 30; ++draw) {
            const NumberTrumpSelectController::Draw d = NumberTrumpSelectController::DrawNumbers(c.rule, row);
            ASSERT_EQ(d.choices.size(), 3u);
            EXPECT_EQ(std::set<int>(d.choices.begin(), d.choices.end()).size(), 3u);
            for (int n : d.choices) EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << n;
            EXPECT_NE(std::find(d.choices.begin(), d.choices.end(), d.right), d.choices.end());
            const std::string rule = c.rule;
            EXPECT_EQ(d.hasSample, rule == "same" || rule == "larger");
            if (rule == "same") {
                EXPECT_EQ(d.sample, d.right);
            }
            if (rule == "largest") {
                EXPECT_EQ(d.right, c.isLarge ? *std::max_element(d.choices.begin(), d.choices.end()) : *std::min_element(d.choices.begin(), d.choices.end()));
            }
            if (rule == "larger") {
                // Right is the sample's neighbour; a choice equal to the sample is wrong, so only one is beyond it.
                EXPECT_EQ(d.sample, d.right + (c.isLarge ? -1 : 1));
                const auto beyond = std::count_if(d.choices.begin(), d.choices.end(), [&](int n) { return c.isLarge ? n > d.sample : n < d.sample; });
                EXPECT_EQ(beyond, 1);
            }
        }
    }
}

// The worked cases: with choices 3, 7, 8 from the large side the sample is 7 and only 8 is right; with 2, 3, 9
// from the small side the sample is 3 and only 2 is right.
TEST_F(NumberTrumpSelectDraw, TheSampleOfThreeChoicesIsTheRightOnesNeighbour) {
    for (const auto& [numbers, isLarge, right, sample] :
         {std::tuple{std::vector<int>{3, 7, 8}, true, 8, 7}, std::tuple{std::vector<int>{2, 3, 9}, false, 2, 3}}) {
        const WorkNumberTrump1Master row(1, numbers, {}, isLarge);
        const NumberTrumpSelectController::Draw d = NumberTrumpSelectController::DrawNumbers("larger", row);
        EXPECT_EQ(d.right, right);
        EXPECT_EQ(d.sample, sample);
    }
}

}  // namespace
}  // namespace MyProject
