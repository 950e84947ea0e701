/*
 * Combines two signals, a reference counter and an engine-wide hide switch, into the active state
 * of the indicator's node. Start subscribes to both, and either change leads to OnChanged, which
 * works out the state afresh from the current values. Hide turns the switch on and returns a
 * handle that turns it off again. OnDestroy drops both subscriptions, since their callbacks
 * capture this.
 */
#include "Base/Scripts/System/ConnectingIndicator/ConnectingIndicator.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Event.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

namespace {

// Shared with the Hide handles, which may be released after their engine is gone. The switch has one
// change callback; it raises `changed`, on which every indicator holds a subscription of its own.
struct HideSwitch final : Platform::EngineSystem {
    HideSwitch() {
        // The member initialisers have already run, so both pointers are set here. The weak
        // capture keeps the switch from extending the event's life.
        isHide->OnChange() = [weak = std::weak_ptr<Platform::Event<>>(changed)] {
            if (auto event = weak.lock()) event->Invoke();
        };
    }
    std::shared_ptr<Sorvel::SelectableBool> isHide = std::make_shared<Sorvel::SelectableBool>(false);
    std::shared_ptr<Platform::Event<>> changed = std::make_shared<Platform::Event<>>();
};

HideSwitch& Switch() { return Platform::Engine::Current().GetSystem<HideSwitch>(); }
const std::shared_ptr<Sorvel::SelectableBool>& IsHide() { return Switch().isHide; }

}  // namespace

bool ConnectingIndicator::IsHidden() { return IsHide()->Value(); }

void ConnectingIndicator::Initialize() {
    // OnChanged calls this every time; without the flag, each change would first switch the node
    // off.
    if (m_isInitialized) return;
    m_isInitialized = true;
    GetNode()->SetActive(false);
}

void ConnectingIndicator::Start() {
    Initialize();
    if (m_counter == nullptr) m_counter = &ReferenceCounters::Network();
    if (m_counter != nullptr) {
        m_counterSubscription = m_counter->OnChange.Subscribe([this](Sorvel::ReferenceCounter&) { OnChanged(); });
        m_subscribed = true;
    }
    m_hideSubscription = Switch().changed->Subscribe([this] { OnChanged(); });
    m_hideEvent = Switch().changed;
    // Subscriptions report only later changes, so a counter already held before Start needs this
    // first evaluation.
    OnChanged();
    if (auto* target = m_target.Get()) {
        // One full turn takes m_duration seconds, and linear easing keeps the speed constant where
        // one loop joins the next.
        Platform::DOLocalRotateZ(target, -360.0f, m_duration, Platform::RotateMode::FastBeyond360)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true)
            .SetLink(GetNode());
    }
}

void ConnectingIndicator::OnDestroy() {
    // m_counter is a borrowed pointer, so the counter must outlive this indicator's subscription.
    if (m_subscribed && m_counter != nullptr) m_counter->OnChange.Unsubscribe(m_counterSubscription);
    m_subscribed = false;
    // The hide switch outlives every indicator; only this one's subscription goes.
    if (auto event = m_hideEvent.lock()) event->Unsubscribe(m_hideSubscription);
    m_hideEvent.reset();
}

void ConnectingIndicator::OnChanged() {
    Initialize();
    auto* engine = Platform::Engine::CurrentOrNull();
    // A counter may still change while the engine is shutting down or not playing; the node is
    // then left alone.
    if (Platform::IsNull(this) || engine == nullptr || !engine->IsPlaying()) return;
    const bool held = m_counter != nullptr && m_counter->IsReferenced();
    GetNode()->SetActive(held && !IsHide()->Value());
}

std::shared_ptr<Sorvel::IDisposable> ConnectingIndicator::Hide() {
    const auto& isHide = IsHide();
    isHide->SetValueIfNotEqual(true);
    // The handle holds the switch weakly, so disposing it after the engine is gone does nothing.
    // With two handles out, disposing either one ends the suppression for both.
    return Sorvel::Disposable::Create([weak = std::weak_ptr<Sorvel::SelectableBool>(isHide)] {
        if (auto hide = weak.lock()) hide->SetValueIfNotEqual(false);
    });
}

}  // namespace MyProject
