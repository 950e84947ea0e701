/*
 * Runs one word-problem question on screen, from the drawn record to the reported answer. The
 * set-up keeps the record, clones one button per choice, waits for the picture, then fills in the
 * texts and binds the taps. A tap comes back as a button index, which is looked up in the same
 * record to find the picked formula, show right or wrong, read the formula aloud and report.
 * Buttons, texts and choice rows therefore have to stay in one order.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/Controller/NumberAdditionSentenceController1.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

namespace MyProject::NumberAdditionSentenceTest {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSentenceController1, NumberAdditionSentenceController1);

using ChoiceQuestionFlow::QuestionPtr;

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberAdditionSentenceController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Tells after a co_await whether this component still exists; the members may be touched again
    // only once it has been checked.
    Platform::Ref<NumberAdditionSentenceController1> self(this);
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberAdditionSentenceController1 has no setup data creator");
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberAdditionSentenceController1 has no choice button template");
    m_record = m_setupDataCreator->Create(setupData);
    // A copy in the coroutine's own frame, so the rest of the set-up works on one question even if
    // m_record changes during the wait.
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    const std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choiceFormulaMasters.size()));
    // Button i stands for choice row i, and the tap handler and the correct index both count on
    // that.
    question->buttons = std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
    std::vector<std::string> texts;
    for (const FormulaPtr& row : record.m_choiceFormulaMasters) texts.push_back(ButtonTypeExtensionMethods::GetTextByButtonType(*row, record.m_buttonType));
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(record.m_commonSpriteMaster->SpritePath(), this);
    // The component went away while the picture loaded. Throwing ends the set-up before it reaches
    // a member, and the caller gets no return data for a screen that is gone.
    if (!self) throw Platform::OperationCanceledException();
    // The picture and the sentence are optional parts of the template, unlike the creator and the
    // button source checked at the top.
    if (m_spriteRenderer) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (m_sentenceText)
        m_sentenceText->SetText(IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods::GetSentence(*record.m_patternMaster, *record.m_commonSpriteMaster,
                                                                                                         *record.m_correctFormulaMaster));
    SetTextComponentExtensionMethods::SetText2(question->buttons, texts);
    // Bound after the wait, so a tap while the picture is still loading starts no answer.
    ChoiceQuestionFlow::BindAnswers(this, question, [](NumberAdditionSentenceController1* c, QuestionPtr q, int i) { return c->AnswerAsync(std::move(q), i); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceFormulaMasters);
}

Platform::Task<> NumberAdditionSentenceController1::AnswerAsync(QuestionPtr question, int index) {
    // Held until the report is done, so that a second tap cannot answer the same question during
    // the voices.
    auto block = TapBlocker::Block("NumberAdditionSentenceController1.Answer");
    Platform::Ref<NumberAdditionSentenceController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    // The row and the type are taken before the voices play, and the shared pointer keeps the row
    // usable across that wait. The at() calls throw for an index outside the choices.
    const FormulaPtr picked = m_record->m_choiceFormulaMasters.at(static_cast<size_t>(index));
    const ButtonType type = m_record->m_buttonType;
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    if (m_spriteRenderer) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    if (IWorkVoicePlayer* player = question->workVoicePlayer) {
        // Reads the formula the child picked, not the right one, so a wrong choice is heard as it
        // was tapped. Without a player the answer is reported at once.
        co_await player->PlayIntervalAsync(this, ButtonTypeExtensionMethods::GetVoiceFileNamesByButtonType(*picked, type), 0.25f, true);
        if (!self) co_return;
    }
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
    block->Dispose();
}

}  // namespace MyProject::NumberAdditionSentenceTest
