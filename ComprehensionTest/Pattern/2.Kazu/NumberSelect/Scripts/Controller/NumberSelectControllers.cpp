/*
 * Runs a counting question from set-up to report. SetupAsync takes a drawn question, lays out as
 * many copies of one picture as the correct number, labels a button for each choice number and
 * returns the result data; AnswerAsync handles a tapped button. Both are coroutines, so each holds
 * a Ref to the controller and tests it after a wait before going on with members. The index of a
 * choice ties together the buttons, the choice numbers and the layouts.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/Controller/NumberSelectControllers.h"
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberSelectController1, NumberSelectController1);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::CreatorOf;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using ChoiceQuestionFlow::ScaleAt;

// The tapped number read aloud, right or wrong.
Platform::Task<> SayNumberAsync(const QuestionPtr& question, int number) {
    // Without a voice player the task ends at once and the answer is still reported. Taking the
    // question by reference works because AnswerAsync awaits this task while its own frame holds
    // the pointer.
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, VoiceUtils::GetVoiceFileName(number), true);
}

}  // namespace

// --- 1: count the group, tap its number
// ------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberSelectController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<NumberSelectController1> self(this);
    // Kept in the member for Question() and for AnswerAsync, which reads the tapped number from
    // it. It is set before the checks below, so it stays filled when one of them throws.
    m_record = CreatorOf(m_setupDataCreator, "NumberSelectController1").Create(setupData);
    // This copy lives in the coroutine frame and so outlasts the wait for the sprite.
    const NumberSelect::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_spriteRendererSource || !m_choiceButtonSource) throw Platform::NullReferenceException("NumberSelectController1 has no picture or button template");
    // The picture is entry 0 whatever the correct index is, and a result cell of kind 1 reads the
    // same entry. The layout follows the correct choice: with choices 3, 4, 5 and correct index 1
    // it is the second one, for 4 pictures.
    const CommonSpriteMaster* picture = record.m_commonSpriteMasters.at(0);
    const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(static_cast<size_t>(record.m_correctIndex));
    if (!picture || !layout) throw Platform::InvalidOperationException("NumberSelectController1: the question has no picture or layout");
    m_copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteRendererSource.Get(), *layout, m_layoutSpacing);
    std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choiceNumbers.size()));
    for (auto* button : buttons) question->buttons.push_back(button);
    // A layout of 2 rows takes m_scales[1].
    const float scale = ScaleAt(m_scales, layout->Row(), "NumberSelectController1");
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    // The controller can be destroyed while the sprite loads; its members and the clones must not
    // be touched then.
    if (!self) throw Platform::OperationCanceledException();
    if (auto* node = m_scaleTransform.Get()) node->SetLocalScale({scale, scale, node->LocalScale().z});
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_copies, sprite);
    for (size_t i = 0; i < buttons.size(); ++i) SetTextComponentExtensionMethods::SetText2(buttons[i], static_cast<double>(record.m_choiceNumbers[i]));
    // Bound after the sprite and the button texts are set, so this handler cannot run on a
    // half-built question.
    BindAnswers(this, question, [](NumberSelectController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    NumberSelect::RowTitle(setupData).Show(*question->scene, picture, record.m_correctNumber);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberSelectController1::AnswerAsync(QuestionPtr question, int index) {
    // Lives until the coroutine ends, so it spans the voice and the report too.
    auto block = TapBlocker::Block("NumberSelectController1.Answer");
    Platform::Ref<NumberSelectController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_copies, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The sound, icon and tweens were started without waiting; only the voice holds up the report.
    // With choices 3, 4, 5 and correct index 1, a tap on index 2 counts as wrong and says 5.
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    // If the controller went away during the voice, nothing is reported.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
