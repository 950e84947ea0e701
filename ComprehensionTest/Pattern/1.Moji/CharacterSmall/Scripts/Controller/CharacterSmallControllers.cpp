/*
 * Runs the level 1 question from drawing it to reporting the answer. SetupAsync takes the scene
 * from the setup data, has the creator build the record, clones one button per character, loads
 * the picture and only then connects the taps. A tap starts AnswerAsync, which plays the feedback,
 * waits for the voice and a delay, and passes the result to the scene. Both routines can outlive
 * the component while they are suspended, so they hold a Ref to it and test that before touching
 * members again.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/Controller/CharacterSmallControllers.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::CharacterSmall {

PLATFORM_REGISTER_COMPONENT(CharacterSmallController1, CharacterSmallController1);

// --- level 1 --------------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterSmallController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<CharacterSmallController1> self(this);
    // Checked before any state is set, so a template with an empty field fails here and not
    // halfway through the setup.
    if (!m_spriteRenderer || !m_choiceButtonSource || !m_setupDataCreator) throw Platform::NullReferenceException("CharacterSmallController1: a field of its template is not set");
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    m_question = m_setupDataCreator->Create(setupData);
    // A copy in the coroutine's own frame, which stays valid across the wait below whatever
    // becomes of the member.
    const SetupData1 record = *m_question;
    // Button i stands for character i of the name. For しゃしん there are four buttons and the right
    // index is 1, so a button's index can be compared directly with the record's.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(record.m_choiceCharacters.size()), m_layoutSpacing);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*record.m_commonSpriteMaster, this);
    // The component may have gone while the picture was loading; the members used from here on
    // would then be gone too, so the setup ends as cancelled.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SetTextComponentExtensionMethods::SetText2(m_buttons[i], record.m_choiceCharacters[i]);
        const int index = static_cast<int>(i);
        // The handler holds the Ref and its own copy of the index, so a click that arrives after
        // the component has gone does nothing. Nobody awaits the answer task, hence Forget.
        ButtonEventExtensionMethods::SetOnClick2(m_buttons[i], [self, index] {
            if (self) self->AnswerAsync(index).Forget();
        });
    }
    // The record's script picks the title variant, so the title speaks of the same script as the
    // name on the buttons.
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, record.m_isKatakana ? "katakana" : "hiragana");
    m_scene->SetTitleText(title.m_text, title.m_voices);
    co_return ChoiceIndexResultDataCreator::Create(m_status, record, record.m_correctIndex, record.m_choiceCharacters);
}

// Needs a finished SetupAsync, since it reads the question, the buttons and the scene without
// testing them. The handlers are connected late in the setup, when all three are in place.
Platform::Task<> CharacterSmallController1::AnswerAsync(int index) {
    // Released when the routine ends, also by an exception.
    auto block = TapBlocker::Block("CharacterSmallController1.Answer");
    Platform::Ref<CharacterSmallController1> self(this);
    const SetupData1 record = *m_question;
    // Decided by position, not by comparing characters.
    const bool isCorrect = index == record.m_correctIndex;
    ChoiceButtonComponent* button = m_buttons.at(static_cast<size_t>(index));
    if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // The condition is the answer itself, so the mark goes on only when the tapped button is the
    // right one; a wrong tap does not give the solution away.
    SetColorComponentExtensionMethods::MarkAsRed2If(m_buttons.at(static_cast<size_t>(record.m_correctIndex)), isCorrect);
    // A preview host has no voices; a character without a voice ("ー") is not spoken.
    if (m_workVoicePlayer)
        if (auto voice = VoiceUtils::GetVoiceFileName(record.m_choiceCharacters.at(static_cast<size_t>(index))); voice && !voice->empty())
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*m_workVoicePlayer, *voice);
    // Each wait is followed by its own test, because the component can disappear during the voice
    // as well as during the delay.
    if (!self) co_return;
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    if (!self) co_return;
    // Stores the tapped index, not the right one: the result cell reads it to mark the character
    // that was chosen.
    co_await m_scene->Answer(isCorrect, ChoiceIndexResultDataCreator::Create(m_status, isCorrect, record, index), nullptr);
}

}  // namespace MyProject::CharacterSmall
