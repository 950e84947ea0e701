/*
 * Hides a group of choices at set-up and pops them in, in up to three waves, when the signal
 * arrives or PlayAsync is called directly. The constructor sets the small scale, Create ties the
 * object to the signal, and PlayAsync turns GetIndices into one timed sequence. Components are
 * kept as references that are looked up again at play time, because nodes may go between set-up
 * and signal. The extension forms only choose the link component and the defaults.
 */
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"

namespace MyProject {

TweenSequenceIn::TweenSequenceIn(const Platform::Component* linkComponent, std::vector<const Platform::Component*> components,
                                 bool isPlaySe, float fromLocalScale)
    : m_linkComponent(linkComponent), m_components(components.begin(), components.end()), m_isPlaySe(isPlaySe), m_fromLocalScale(fromLocalScale) {
    for (const auto* c : components) {
        if (Platform::IsNull(c)) throw Platform::NullReferenceException();
        glm::vec3 s = c->transform()->LocalScale();
        // Only x and y are shrunk here; z keeps its value until the pop-in scales the node as a
        // whole.
        c->transform()->SetLocalScale({fromLocalScale, fromLocalScale, s.z});
    }
}

std::shared_ptr<TweenSequenceIn> TweenSequenceIn::Create(const Platform::Component* linkComponent,
                                                         std::vector<const Platform::Component*> components, bool isPlaySe,
                                                         bool isIgnoreSignal, float fromLocalScale) {
    // Switched off, the choices stay as authored and no signal is answered.
    if (TweenSequenceInSetting::IsSkip) return nullptr;
    if (Platform::IsNull(linkComponent)) throw Platform::NullReferenceException();
    // The constructor is private, so std::make_shared cannot reach it. The object must be owned by
    // a shared_ptr before PlayAsync runs, since that calls shared_from_this.
    std::shared_ptr<TweenSequenceIn> self(new TweenSequenceIn(linkComponent, std::move(components), isPlaySe, fromLocalScale));
    // With isIgnoreSignal nothing else keeps the object: the caller must hold it and call
    // PlayAsync, or the choices stay at their starting scale.
    if (!isIgnoreSignal) {
        // The handler holds the object alive until it has run or the link node goes.
        self->m_subscription = Sorvel::AsyncMessageBroker::Add<AfterPlayInAsyncSignal>(
            [self](const AfterPlayInAsyncSignal& signal) { return self->PlayAsync(&signal); });
        // The object holds the subscription and the handler holds the object. Ending the
        // subscription with the link node breaks that ring when the signal never comes.
        Sorvel::IDisposableAddToExtensionMethods::AddTo(self->m_subscription, linkComponent->GetNode());
    }
    return self;
}

std::array<int, 3> TweenSequenceIn::GetCounts(int count) {
    std::array<int, 3> counts{0, 0, 0};
    // Dealt out one at a time: 7 choices give 3, 2, 2 and 2 give 1, 1, 0. A count of zero leaves
    // all waves empty.
    for (int i = 0; i < count; ++i) ++counts[static_cast<size_t>(i % 3)];
    return counts;
}

std::array<std::vector<int>, 3> TweenSequenceIn::GetIndices(int count) {
    std::array<int, 3> counts = GetCounts(count);
    std::array<std::vector<int>, 3> indices;
    // Runs on across the waves, so 7 choices give {0, 1, 2}, {3, 4} and {5, 6}.
    int next = 0;
    for (size_t w = 0; w < 3; ++w)
        for (int k = 0; k < counts[w]; ++k) indices[w].push_back(next++);
    return indices;
}

Platform::Task<> TweenSequenceIn::PlayAsync(const AfterPlayInAsyncSignal*) {
    // Removing the handler below may drop the last other owner.
    std::shared_ptr<TweenSequenceIn> keep = shared_from_this();
    const Platform::Component* link = m_linkComponent.Get();
    if (!link) throw Platform::OperationCanceledException();
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(link->GetNode());
    auto waves = GetIndices(static_cast<int>(m_components.size()));
    for (size_t w = 0; w < waves.size(); ++w) {
        // Waves start at 0, 0.2 and 0.4 s. Each pop takes 0.2 s, so one wave starts as the one
        // before it lands, and three waves end at 0.6 s.
        float at = kWaveInterval * static_cast<float>(w);
        for (int index : waves[w]) {
            const Platform::Component* choice = m_components[static_cast<size_t>(index)].Get();
            // A choice destroyed since set-up is left out; the others keep their waves and times.
            if (!choice) continue;
            sequence.Insert(at, Platform::DOScale(choice->transform(), 1.0f, kScaleDuration)
                                    .From(m_fromLocalScale)
                                    .SetEase(Platform::Ease::OutBack)
                                    .SetLink(choice->GetNode()));
        }
        // One sound for each wave that was given choices, however many there are.
        if (!waves[w].empty() && m_isPlaySe) sequence.InsertCallback(at, [] { SeTypeExtensionMethods::Play(AudioSeam::SeType::FRUIT_APPEAR); });
    }
    co_await TweenAddToExtensionMethods::AddTo(sequence, link);
    // There is no subscription when the object was made with isIgnoreSignal.
    if (m_subscription) m_subscription->Dispose();
}

namespace TweenSequenceInExtensionMethods {

std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const Platform::Component* component, bool isPlaySe) {
    return MyProject::TweenSequenceIn::Create(component, {component}, isPlaySe, false, 0.0f);
}

std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const std::vector<const Platform::Component*>& list, bool isPlaySe) {
    // Tested before the list, so that while skipping is on even an empty list gives null and does
    // not throw.
    if (TweenSequenceInSetting::IsSkip) return nullptr;
    if (list.empty()) throw Platform::ArgumentException("a sequence-in needs at least one choice");
    return MyProject::TweenSequenceIn::Create(list.front(), list, isPlaySe, false, 0.0f);
}

std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const std::vector<const Platform::Component*>& list, float fromLocalScale) {
    if (TweenSequenceInSetting::IsSkip) return nullptr;
    if (list.empty()) throw Platform::ArgumentException("a sequence-in needs at least one choice");
    // A float as second argument selects this form, which always plays the sound; a bool selects
    // the one above.
    return MyProject::TweenSequenceIn::Create(list.front(), list, true, false, fromLocalScale);
}

}  // namespace TweenSequenceInExtensionMethods

}  // namespace MyProject
