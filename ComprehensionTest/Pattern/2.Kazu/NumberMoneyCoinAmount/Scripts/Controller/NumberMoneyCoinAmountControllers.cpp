/*
 * Runs the question that shows one set of money and asks for its amount. SetupAsync creates the
 * record, lays out the shuffled pieces, labels one button per choice and binds the taps;
 * AnswerAsync then plays the reactions, waits for the reading and reports the result. The two
 * share m_record and m_pieces, so set-up must have run before an answer is handled. Button, label
 * and choice set share one index throughout.
 */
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

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using NumberMoneyCoinAmount::SetRow;

// One label per set in the given order, so label i belongs to choice i.
std::vector<std::string> Amounts(const std::vector<const SetRow*>& sets) {
    std::vector<std::string> out;
    for (const SetRow* set : sets) out.push_back(set->TotalValueWithYen());
    return out;
}

// The tapped button reads its amount while its label's characters hop; right answers only.
Platform::Task<> ReadIfRightAsync(const QuestionPtr& question, const Platform::Component* button, bool isCorrect, const SetRow& set) {
    // Without a voice player both the reading and the hop are skipped, but AnswerAsync still goes
    // on to report the answer.
    if (!question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, set, std::nullopt, true);
}

}  // namespace

// --- 1: read the amount ----------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberMoneyCoinAmountController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The member keeps the record for AnswerAsync and Question(), while the rest of the set-up
    // works on a local copy.
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const NumberMoneyCoinAmount::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_moneyButtonSource || !m_choiceButtonSource) throw Platform::NullReferenceException("NumberMoneyCoinAmountController1 has no money or amount template");
    // Layouts run parallel to the choices, so the correct index picks the layout that belongs to
    // the shown set. An index outside the list throws here.
    const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(static_cast<size_t>(record.m_correctIndex));
    if (!layout) throw Platform::InvalidOperationException("NumberMoneyCoinAmountController1: the shown set has no layout");
    // The same coins in a new order each time the screen is built.
    const std::vector<int> shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(record.m_correctPatternMaster->Values());
    // The lookup follows the shuffle, so the sprites made from this list take the new order. The
    // layout and the total stay those of the stored set.
    const std::vector<const MoneyMaster*> money = MoneyMasterTable::FindByValues(shuffled);
    std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size()));
    for (auto* button : buttons) question->buttons.push_back(button);
    m_pieces = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), *layout, m_layoutSpacing);
    const auto sprites = NumberMoneyCoinAmount::SpritesOf(m_moneySpriteSetting, money);
    // Piece i gets sprite i, and the loop stops at the shorter list: with five places and four
    // sprites, only the first four pieces are set.
    for (size_t i = 0; i < m_pieces.size() && i < sprites.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_pieces[i], sprites[i]);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Amounts(record.m_choicePatternMasters));
    // The index handed to AnswerAsync is the button's place in question->buttons, which is
    // compared with correctIndex and used to find the tapped set.
    BindAnswers(this, question, [](NumberMoneyCoinAmountController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

// Sound, piece and button effects and the icon are started first, then the reading is awaited, and
// the report comes last so that it follows the reading.
Platform::Task<> NumberMoneyCoinAmountController1::AnswerAsync(QuestionPtr question, int index) {
    // The block is a local of the coroutine, so it is held across both waits and released when the
    // coroutine ends, also on the early return or an exception.
    auto block = TapBlocker::Block("NumberMoneyCoinAmountController1.Answer");
    Platform::Ref<NumberMoneyCoinAmountController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    // The shown pieces react to either result, whereas the tapped button gets its own effect only
    // for a wrong answer.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pieces, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // The set is passed as a reference to its master row, not to the record, so the row stays the
    // same one even if m_record is replaced during the wait.
    co_await ReadIfRightAsync(question, button, isCorrect, *m_record->m_choicePatternMasters.at(static_cast<size_t>(index)));
    // The controller may be gone after the wait, so self is tested before this is used again; in
    // that case nothing is reported.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
