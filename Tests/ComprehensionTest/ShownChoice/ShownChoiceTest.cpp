// The shown-thing screen through the shipped levels of the families that run it: the buttons stand in choice
// order from the top or from the bottom as the row says, the drawer dresses the shown thing, and a tap reads
// the tapped button's voices right or wrong, or a right one's only, as the row says; the result carries the
// family's record.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupData/NumberBlockCountSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupData/NumberMoneyCoinAmountSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/SetupData/NumberMoneyCoinNameSetupData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/ChoiceLevelScreen.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// What a level's record says each button reads and says; empty for a record of another family.
struct Told {
    // labels[i] and voices[i] both belong to choice i, so the tellers below push to the two lists
    // together.
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> voices;
};
using TellOf = std::function<Told(const ShownChoiceController&)>;

// Asked gives null for another family's record, which leaves the lists empty and makes the test's
// count check fail. A pile of 7 blocks is told as "7" with its single voice.
Told PileCounts(const ShownChoiceController& screen) {
    Told out;
    if (const auto* asked = screen.Asked<NumberBlockCount::SetupData1>())
        for (const auto* pile : asked->m_choicePatternMasters) out.labels.push_back(std::to_string(pile->BlockCount())), out.voices.push_back({pile->VoiceFileName()});
    return out;
}

// An amount may be read with several voices, so the whole list is kept; the test compares its last
// entry.
Told Amounts(const ShownChoiceController& screen) {
    Told out;
    if (const auto* asked = screen.Asked<NumberMoneyCoinAmount::SetupData1>())
        for (const auto* set : asked->m_choicePatternMasters) out.labels.push_back(set->TotalValueWithYen()), out.voices.push_back(set->VoiceFileNames());
    return out;
}

Told MoneyNames(const ShownChoiceController& screen) {
    Told out;
    if (const auto* asked = screen.Asked<NumberMoneyCoinName::SetupData1>())
        for (const auto* money : asked->m_choicePatternMasters) out.labels.push_back(money->NameHalf()), out.voices.push_back({money->VoiceFileName()});
    return out;
}

struct Case {
    const char* family;
    const char* templateName;
    TellOf tellOf;
    // True when the first choice's button has the smaller y, with later choices above it.
    bool firstAtBottom;
    // True when a wrong tap plays nothing and its answer comes without a voice.
    bool readsRightOnly;
};

// Between them the rows cover both stacking directions and both reading rules.
const Case kCases[]{
    {"number_block_count_", "NumberBlockCountController1", &PileCounts, true, false},
    {"number_money_coin_amount_", "NumberMoneyCoinAmountController1", &Amounts, false, true},
    {"number_money_coin_name_", "NumberMoneyCoinNameController2", &MoneyNames, false, true},
};

struct Board {
    // The body runs after the members are initialised, so the engine is ready and owner is still
    // null until this call fills it; the test then dereferences owner.
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ComprehensionTestSupport::VoicedHost host;
};

std::string LabelOf(const Platform::Node* button) {
    const auto* text = button->GetComponentInChildren<Platform::TextMesh>();
    return text ? std::string(text->text()) : std::string();
}

TEST(ShownChoiceScreen, TheButtonsStandInChoiceOrderAndATapReadsAsTheRowSays) {
    for (const Case& c : kCases) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(c.templateName) + (right ? " right" : " wrong"));
            // A fresh board for each tap, so no answer or voice is left over from the tap before.
            Board board;
            const ComprehensionTestMaster* level = ComprehensionTestSupport::LevelWithTemplate(c.family, c.templateName);
            ASSERT_NE(level, nullptr);
            ComprehensionTestSupport::HostedQuestion placed(
                board.engine, board.owner->GetComponent<Platform::Component>(),
                ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), WorkType::KAZU, 1, false), &board.host, nullptr),
                100'000);
            ASSERT_NE(placed.root, nullptr);
            auto* screen = placed.root->GetComponent<ShownChoiceController>();
            ASSERT_NE(screen, nullptr);
            const Told told = c.tellOf(*screen);
            const auto& buttons = screen->Choices();
            // Asserted because the labels and voices are indexed by button from here on.
            ASSERT_EQ(told.labels.size(), buttons.size()) << "the result carries this family's record, a button per choice";
            // The order check needs a second button, and a wrong tap needs a choice that is not
            // the right one.
            ASSERT_GE(buttons.size(), 2u);
            EXPECT_FALSE(screen->Shown().empty()) << "the drawer dressed the shown thing";
            for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(LabelOf(buttons[i]->GetNode()), told.labels[i]) << "button " << i << " tells choice " << i;
            const float first = buttons.front()->GetNode()->Position().y;
            const float second = buttons[1]->GetNode()->Position().y;
            // Compares only the first two buttons, with y growing upwards: a first button lower
            // than the second means the stack starts at the bottom.
            EXPECT_EQ(first < second, c.firstAtBottom) << "the first choice on top or at the bottom";
            // The wrong tap takes button 0, or button 1 when 0 is the right one: correct index 2
            // gives 0, correct index 0 gives 1.
            const int tapped = right ? screen->CorrectIndex() : (screen->CorrectIndex() == 0 ? 1 : 0);
            // Drops what was played while the question was set up, so the checks below see only
            // the tap's voices.
            board.host.voices.played.clear();
            buttons.at(static_cast<size_t>(tapped))->GetNode()->GetComponent<ButtonEvent>()->Click();
            // Gives the click time to start its voice before the player is looked at.
            board.engine.Step(30);
            // A right tap is read in every family, a wrong one only where the row does not limit
            // reading to right taps.
            if (right || !c.readsRightOnly) {
                ASSERT_FALSE(board.host.voices.played.empty());
                EXPECT_EQ(board.host.voices.played.back(), told.voices.at(static_cast<size_t>(tapped)).back()) << "the tapped button's own voices";
                EXPECT_TRUE(board.host.answers.empty()) << "the answer waits for the voice";
                // The voice ends only here, after the check that no answer has come yet; that
                // order is what shows the answer waiting for it.
                board.host.voices.End();
            } else {
                EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong tap reads nothing";
            }
            // Asserted because answers[0] is read next. In the silent case nothing was ended by
            // hand, so the answer has to come by itself.
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
            // The host keeps the result under a general type; the cast both reaches ChoiceIndex
            // and proves that the result carries one.
            const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(board.host.answers[0].second);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->ChoiceIndex(), tapped);
            // The screen was handed a pointer to the board's host, so it is destroyed while the
            // board is still alive.
            Platform::DestroyImmediate(placed.root);
        }
    }
}

}  // namespace
}  // namespace MyProject
