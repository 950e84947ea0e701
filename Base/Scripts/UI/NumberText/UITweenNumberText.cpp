/*
 * Pops up number labels one after another to count something out. PlayAsync on a label sets its
 * text, then hops and fades it in; the free functions find the labels under a list of components,
 * start them at a fixed interval with a sound, and finish with a voice. Ready hides labels before
 * a count, and Initialize does so once for a label's first use.
 */
#include "Base/Scripts/UI/NumberText/UITweenNumberText.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UITweenNumberText, UITweenNumberText);

void UITweenNumberText::Initialize() {
    if (m_isInitialized) return;
    Ready();
    m_isInitialized = true;
}

// Hides by alpha alone, so the node stays active and can still be found by the search below. Has
// no guard, so it can hide a label again after a pop-up.
void UITweenNumberText::Ready() {
    if (auto* group = m_canvasGroupCache.Get(this).Get()) group->SetAlpha(0);
}

Platform::Task<> UITweenNumberText::PlayAsync(int number) {
    // If the label is played before its Awake, the flag set here keeps Awake from hiding it in mid
    // pop-up.
    Initialize();
    auto* defaults = Sorvel::NodeExtensionMethods::GetOrAddComponent<Sorvel::DefaultTransform>(GetNode());
    defaults->Initialize();
    if (auto* text = m_textCache.Get(this).Get()) Sorvel::TextExtensionMethods::SetText(text, number);

    Platform::Sequence sequence = Platform::Sequence::Create();
    glm::vec3 p = localPosition();
    // The move is relative, so it must begin at the default height; a hop cut short would
    // otherwise raise the base of the next one. X and z keep their current values.
    SetLocalPosition(glm::vec3(p.x, defaults->DefaultLocalPosition().y, p.z));
    // Joined moves run together: by default the hop takes 2 x 0.15 = 0.3 s and the fade 0.2 s, so
    // the pop-up ends with the hop.
    sequence.Join(Platform::DOLocalMoveY(transform(), m_setting.MoveEndValue(), m_setting.MoveDuration())
                      .SetRelative(true)
                      .SetEase(m_setting.MoveEase())
                      .SetLoops(2, Platform::LoopType::Yoyo));
    if (auto* group = m_canvasGroupCache.Get(this).Get()) {
        sequence.Join(Platform::DOFade(group, m_setting.FadeEndValue(), m_setting.FadeDuration()).From(0.0f, true).SetEase(m_setting.FadeEase()));
    }
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

namespace UITweenNumberTextExtensionMethods {

namespace {
// Components that are null or have no label are left out, so the numbers close up: if the second
// of three is null, the other two show Unit x 1 and Unit x 2.
std::vector<UITweenNumberText*> Find(const std::vector<const Platform::Component*>& components) {
    std::vector<UITweenNumberText*> labels;
    for (const Platform::Component* c : components) {
        if (Platform::IsNull(c)) continue;
        if (auto* label = c->GetNode()->GetComponentInChildren<UITweenNumberText>()) labels.push_back(label);
    }
    return labels;
}
}  // namespace

void Ready(const std::vector<UITweenNumberText*>& labels) {
    for (UITweenNumberText* label : labels) label->Ready();
}

Platform::Task<> PlayAsync(std::vector<UITweenNumberText*> labels, UITweenNumberTextData data) {
    // A label may be destroyed during a wait; the wait it owns then cancels the count.
    std::vector<Platform::Ref<UITweenNumberText>> refs(labels.begin(), labels.end());
    double interval = data.IsFast() ? 0.09375 : 0.125;
    int n = static_cast<int>(refs.size());
    for (int i = 0; i < n; ++i) {
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
        // Not awaited, because a default pop-up of 0.3 s outlasts the interval and must overlap
        // the next one. A unit of 5 gives 5, 10, 15.
        if (auto* label = refs[i].Get()) label->PlayAsync(data.Unit() * (i + 1)).Forget();
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(refs[i], interval);
    }
    // The voice is given the number of labels, not the last number shown: three labels of unit 10
    // pass 3. The n > 0 test also guards refs[0].
    if (!data.IsSkipVoice() && n > 0) {
        if (auto* first = refs[0].Get()) VoiceNumberTypeExtensionMethods::Play(first, n);
    }
}

void ReadyUITweenNumberText(const std::vector<const Platform::Component*>& components) { Ready(Find(components)); }

Platform::Task<> PlayUITweenNumberTextAsync(const std::vector<const Platform::Component*>& components, UITweenNumberTextData data) {
    return PlayAsync(Find(components), data);
}

}  // namespace UITweenNumberTextExtensionMethods

}  // namespace MyProject
