/*
 * Keeps the texts that show a written answer in step with the write core, which they know only
 * through its app-wide signals. CircleTextController and HideText share the work for an answer
 * text on a node of its own, one switching the mark and the other the text, while
 * WriteSentenceText does both inside a single sentence. Each of the three keeps its subscriptions
 * and disposes them in OnDestroy. The handlers also test a Ref before they change anything, so a
 * signal that comes after the target is gone has no effect.
 */
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include <utility>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/CharTween/CharTweenScale.h"
#include "Base/Scripts/UI/CharTween/CharTweenSpriteCorrect.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CircleText, CircleText);
PLATFORM_REGISTER_COMPONENT(CircleTextController, CircleTextController);
PLATFORM_REGISTER_COMPONENT(HideText, HideText);
PLATFORM_REGISTER_COMPONENT(WriteSentenceText, WriteSentenceText);

namespace {

using Core = WriteFillControllerCore1;

// Clearing after the disposal makes a second call do nothing, so this serves both OnDestroy and a
// repeated WriteSentenceText::Setup.
void DisposeAll(std::vector<std::shared_ptr<Sorvel::IDisposable>>& subscriptions) {
    for (auto& subscription : subscriptions) subscription->Dispose();
    subscriptions.clear();
}

// Reaching the node from a TextBase takes a run-time cast. It gives null for a null text as well
// as for one that is no component, so both end in the same exception.
Platform::Component* ComponentOf(Platform::TextBase* text) {
    auto* component = dynamic_cast<Platform::Component*>(text);
    if (!component) throw Platform::NullReferenceException("the answer text is not on a node");
    return component;
}

}  // namespace

// Text and mark are checked before anything is subscribed, so a failed call leaves no handlers
// behind.
void CircleTextController::Setup(Platform::TextBase* text) {
    Platform::Component* answer = ComponentOf(text);
    CircleText* circle = m_circleText.Get();
    if (!circle) throw Platform::NullReferenceException("CircleTextController has no ○ mark");
    // Local positions are copied, so mark and text coincide only when their parents share the same
    // frame.
    circle->GetNode()->SetLocalPosition(answer->GetNode()->LocalPosition());
    Platform::Ref<CircleText> mark(circle);
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::DeleteSignal>([mark](const Core::DeleteSignal&) {
        if (mark) mark->GetNode()->SetActive(true);
    }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::DecideSignal>([mark](const Core::DecideSignal&) {
        if (mark) mark->GetNode()->SetActive(false);
    }));
    // A HideText already on the node is kept: a second one would subscribe too, and a signal would
    // then start the tweens twice.
    if (!answer->GetNode()->GetComponent<HideText>()) answer->GetNode()->AddComponent<HideText>();
}

void CircleTextController::OnDestroy() { DisposeAll(m_subscriptions); }

// The handlers look the text up when a signal arrives, not here. If there is none, only the string
// stays unset; scale, colour and tweens are still handled.
void HideText::Awake() {
    Platform::Ref<HideText> self(this);
    auto textOf = [self]() -> Platform::TextBase* { return self ? self->GetNode()->GetComponent<Platform::TextBase>() : nullptr; };
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::SetupSignal>([self](const Core::SetupSignal&) {
        if (!self) return;
        SetColorComponentExtensionMethods::MarkAsAqua2(self.Get());
        // Scale zero hides the text while its node stays active, so the decide handler's tween
        // only has to scale it up.
        self->GetNode()->SetLocalScale(glm::vec3(0.0f));
    }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::DeleteSignal>([self, textOf](const Core::DeleteSignal&) {
        if (!self) return;
        self->GetNode()->SetLocalScale(glm::vec3(0.0f));
        if (auto* text = textOf()) text->SetText("");
    }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::DecideSignal>([self, textOf](const Core::DecideSignal& signal) {
        if (!self) return;
        // The character goes in before the tween starts, so the growing text already shows the new
        // answer.
        if (auto* text = textOf()) text->SetText(signal.Data.ChoiceCharacter);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(self.Get());
    }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::AnswerSignal>([self](const Core::AnswerSignal& signal) {
        if (!self) return;
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(self.Get(), signal.Data.IsCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(self.Get(), signal.Data.IsCorrect);
    }));
}

void HideText::OnDestroy() { DisposeAll(m_subscriptions); }

// hideSentence is shown while nothing is decided; getSentence builds the whole sentence around a
// character. circleIndex is handed to the character tweens, so it has to fit the sentence
// getSentence returns.
void WriteSentenceText::Setup(int circleIndex, std::string hideSentence, GetSentence getSentence) {
    Platform::TextBase* text = GetNode()->GetComponent<Platform::TextBase>();
    if (!text) throw Platform::NullReferenceException("WriteSentenceText needs a text on " + GetNode()->Name());
    // A repeated Setup first drops the handlers of the previous question; left in place, they
    // would write their old sentence into the same text.
    DisposeAll(m_subscriptions);
    m_animator = std::make_shared<CharTweenAnimator>(text);
    Platform::Ref<WriteSentenceText> self(this);
    const std::shared_ptr<CharTweenAnimator> animator = m_animator;
    // The decide and answer handlers share this one function object instead of each holding a
    // copy.
    auto shown = std::make_shared<GetSentence>(std::move(getSentence));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::DeleteSignal>([self, text, hideSentence](const Core::DeleteSignal&) {
        if (self) text->SetText(hideSentence);
    }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::DecideSignal>([self, text, shown, animator, circleIndex](const Core::DecideSignal& signal) {
        if (!self) return;
        // The character comes wrapped in its colour tag, so getSentence has to insert its argument
        // unchanged.
        text->SetText((*shown)(ColorTagExtensionMethods::MarkAsAqua(signal.Data.ChoiceCharacter)));
        CharTweenScaleExtensionMethods::PlayCharTweenScale(self.Get(), animator.get(), circleIndex);
    }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<Core::AnswerSignal>([self, text, shown, animator, circleIndex](const Core::AnswerSignal& signal) {
        if (!self) return;
        // The colour is part of the string, so turning the character red means building the
        // sentence again. A wrong answer keeps the sentence from the decision and gets only the
        // tween.
        if (signal.Data.IsCorrect) text->SetText((*shown)(ColorTagExtensionMethods::MarkAsRed(signal.Data.ChoiceCharacter)));
        CharTweenSpriteCorrectExtensionMethods::PlayCharTweenSpriteCorrectIncorrect(self.Get(), *animator, circleIndex, signal.Data.IsCorrect);
    }));
    // Shown at once, as no handler here listens to SetupSignal.
    text->SetText(hideSentence);
}

void WriteSentenceText::OnDestroy() { DisposeAll(m_subscriptions); }

}  // namespace MyProject
