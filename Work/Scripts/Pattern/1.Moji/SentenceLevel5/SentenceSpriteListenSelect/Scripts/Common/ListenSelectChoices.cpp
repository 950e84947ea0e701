/*
 * Runs the two-choice part of a listen-select screen, from cloned buttons to the judged tap. Clone
 * must come first, since Setup wires the buttons it made. Setup stores the screen's parts, hides
 * the label and the answer buttons, and routes each answer tap by index to one coroutine. That
 * coroutine either reports a miss and leaves the choices open, or reveals the label and hands over
 * to the shared ending for right answers.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/Common/ListenSelectChoices.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceChoiceAnswer.h"

namespace MyProject {

namespace {
// Setup expects voices with this many entries and a rightIndex of 0 or 1.
constexpr int kChoiceCount = 2;
}  // namespace

// Both columns use the same count and spacing, so listen button i and answer button i belong to
// the same choice.
void ListenSelectChoices::Clone(ListenButton* listenSource, ButtonEvent* answerSource, float spacing) {
    m_listenButtons = CloneExtensionMethods::Clone(listenSource, kChoiceCount, 1, spacing);
    m_answerButtons = CloneExtensionMethods::Clone(answerSource, kChoiceCount, 1, spacing);
}

void ListenSelectChoices::Setup(Platform::Component* owner, IWorkMixScene* scene, Platform::TextMesh* nameText, IWorkVoicePlayer* voicePlayer,
                                const Platform::Component* picture, std::string text, std::vector<std::vector<std::string>> voices,
                                int rightIndex) {
    m_owner = owner;
    m_scene = scene;
    m_nameText = nameText;
    m_voicePlayer = voicePlayer;
    m_picture = picture;
    // Moved into the member before the listen buttons are set up from it; the right tap reads it
    // again much later.
    m_voices = std::move(voices);
    m_rightIndex = rightIndex;

    m_nameText->SetText(text);
    // The text is already set and merely transparent, so a right tap needs no more than a fade to
    // show it.
    m_nameText->SetAlpha(0.0f);
    // A vector of ButtonEvent* does not convert to one of const Component*, so the pointers are
    // copied over one by one, in the same order.
    ListenButtonExtensionMethods::Setup(m_listenButtons, m_scene, m_voices,
                                        std::vector<const Platform::Component*>(m_answerButtons.begin(), m_answerButtons.end()));
    m_listenEntrance = TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButtons);
    // The callback keeps this object's address, so the object must not be moved or copied to
    // another place once Setup has run.
    ButtonEventExtensionMethods::SetOnClick(m_answerButtons, std::function<void(int)>([this](int index) { AnswerAsync(index).Forget(); }));
    // Out of sight and out of reach of taps until its voices have been heard.
    for (ButtonEvent* button : m_answerButtons) button->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
}

// Taps stay blocked for as long as this coroutine runs: briefly on a miss, and through the whole
// ending on a right answer.
Platform::Task<> ListenSelectChoices::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ListenSelectChoices.Answer");
    const ButtonEvent* button = m_answerButtons.at(static_cast<size_t>(index));
    m_voicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_nameText);
    const bool isCorrect = index == m_rightIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    // Button and picture are both stopped before either plays again, because a wrong tap returns
    // while its shakes may still be running. The picture needs this even when the other button is
    // tapped, as both choices share it.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(button);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_picture);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_picture);
        m_scene->Miss();
        co_return;
    }
    // Checkmark, fade and hop are started one after another without waiting, so they run together
    // while the ending below begins.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_nameText);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_picture);
    // Ends at once, without Answer(), when the screen has gone meanwhile; nothing of this is read after it.
    co_await SentenceChoice::FinishRightAsync(m_owner, *m_scene, *m_voicePlayer, m_nameText, m_voices.at(static_cast<size_t>(index)),
                                              m_picture);
}

}  // namespace MyProject
