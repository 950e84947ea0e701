#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Controller/NumberMoneyCoinAmountControllers.h"
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberMoneyCoinAmountController1, NumberMoneyCoinAmountController1);
PLATFORM_REGISTER_COMPONENT(NumberMoneyCoinAmountSetController, NumberMoneyCoinAmountSetController);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using NumberMoneyCoinAmount::SetRow;

std::vector<std::string> Amounts(const std::vector<const SetRow*>& sets) {
    std::vector<std::string> out;
    for (const SetRow* set : sets) out.push_back(set->TotalValueWithYen());
    return out;
}

// The tapped button reads its amount while its label's characters hop; right answers only.
Platform::Task<> ReadIfRightAsync(const QuestionPtr& question, const Platform::Component* button, bool isCorrect, const SetRow& set) {
    if (!question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, set, std::nullopt, true);
}

}  // namespace

// --- 1: read the amount ----------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberMoneyCoinAmountController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberMoneyCoinAmount::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_moneyButtonSource || !m_choiceButtonSource) throw Platform::NullReferenceException("NumberMoneyCoinAmountController1 has no money or amount template");
    const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(static_cast<size_t>(record.m_correctIndex));
    if (!layout) throw Platform::InvalidOperationException("NumberMoneyCoinAmountController1: the shown set has no layout");
    // The same coins in a new order each time the screen is built.
    const std::vector<int> shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(record.m_correctPatternMaster->Values());
    const std::vector<const MoneyMaster*> money = MoneyMasterTable::FindByValues(shuffled);
    std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size()));
    for (auto* button : buttons) question->buttons.push_back(button);
    m_pieces = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), *layout, m_layoutSpacing);
    const auto sprites = NumberMoneyCoinAmount::SpritesOf(m_moneySpriteSetting, money);
    for (size_t i = 0; i < m_pieces.size() && i < sprites.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_pieces[i], sprites[i]);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Amounts(record.m_choicePatternMasters));
    BindAnswers(this, question, [](NumberMoneyCoinAmountController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

Platform::Task<> NumberMoneyCoinAmountController1::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberMoneyCoinAmountController1.Answer");
    Platform::Ref<NumberMoneyCoinAmountController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pieces, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    co_await ReadIfRightAsync(question, button, isCorrect, *m_record->m_choicePatternMasters.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 2 and 5: sets on money buttons ----------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberMoneyCoinAmountSetController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberMoneyCoinAmount::SetupData1 record = *m_record;
    const WorkRow& row = setupData.Row();
    m_labelled = row.Bool("pair_labels");
    m_readsRightOnly = row.Is("read_tapped", "right_only");
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberMoneyCoinAmountSetController has no money button template");
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(i);
        if (!layout) throw Platform::InvalidOperationException("NumberMoneyCoinAmountSetController: choice " + std::to_string(i) + " has no layout");
        m_buttons[i]->Setup(*record.m_choicePatternMasters[i], *layout);
        question->buttons.push_back(m_buttons[i]);
    }
    if (m_labelled) SetTextComponentExtensionMethods::SetText2(question->buttons, Amounts(record.m_pairPatternMasters));
    // A strong face turns its label white or dark; a light one keeps the coins plain.
    if (row.Is("faces", "strong"))
        NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    else
        SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // A kind whose titles go by case names the asked amount ("{word}"), with one title for two sets and one for more.
    if (row.Kind().titleVariants.empty()) {
        ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*question->scene, {}, {});
    } else {
        const SetRow& asked = *record.m_correctPatternMaster;
        ChoiceQuestionFlow::RowTitle(setupData, record.m_choicePatternMasters.size() == 2 ? "two" : "many")
            .ShowSpokenBy(*question->scene, asked.TotalValueWithYen(), asked.VoiceFileNames());
    }
    BindAnswers(this, question, [](NumberMoneyCoinAmountSetController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

Platform::Task<> NumberMoneyCoinAmountSetController::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberMoneyCoinAmountSetController.Answer");
    Platform::Ref<NumberMoneyCoinAmountSetController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    const SetRow& tapped = *m_record->m_choicePatternMasters.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    if (m_readsRightOnly) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        co_await ReadIfRightAsync(question, button, isCorrect, tapped);
    } else {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
        // Right or wrong, the tapped coins say their amount.
        if (IWorkVoicePlayer* player = question->workVoicePlayer) {
            co_await player->PlayAsync(tapped.VoiceFileNames(), true);
            co_await player->Task();
        }
    }
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
