/*
 * Flips a two-state control on click or submit and lets a group switch its other members off.
 * State changes asked for from outside go through Toggle::Set, which consults the group, then
 * fades the graphic, then notifies. The group in turn writes m_isOn of its other members directly,
 * so the two do not call each other in circles. Only toggles registered with the group take part,
 * which happens while they are active.
 */
#include "Platform/UI/Toggle.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace Platform {

PLATFORM_ENUM_NAMES(Toggle::ToggleTransition, None, Fade)

namespace {
struct Registration {
    Registration() {
        TypeRegistry::Register<Toggle>("Toggle", {"Selectable", "IPointerClickHandler"});
        TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    }
} s_registration;
}  // namespace

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group.Reset(group);
    // An inactive toggle is not registered yet; OnEnable does that later.
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic.Reset(graphic);
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_isOn == value) return;
    // The state changes before the group is asked, so AnyTogglesOn no longer counts this toggle
    // when it is being switched off.
    m_isOn = value;
    ToggleGroup* group = m_group.Get();
    if (group && IsActive()) {
        // A group that may not be empty keeps its last toggle on.
        if (m_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            m_isOn = true;
            // The others are switched off first: when B replaces A, A's listeners hear false
            // before B's hear true.
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(m_toggleTransition == ToggleTransition::None);
    if (sendCallback) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = m_graphic.Get();
    if (!g) return;
    g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    // Guards user input only; SetIsOn from code also works on a toggle that is not interactable.
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.Get()) {
        g->RegisterToggle(this);
        // If two members both start on, the one enabled later wins, and the other goes off without
        // an event.
        if (m_isOn) g->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Visit("m_isOn", ValueOf(m_isOn));
    v.Visit("m_group", ValueOf(m_group));
    v.Visit("m_graphic", ValueOf(m_graphic));
    v.Visit("m_toggleTransition", ValueOf(m_toggleTransition));
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // SetGroup and OnEnable can both register the same toggle, so a repeat is ignored.
    for (auto& r : m_toggles)
        if (r.Get() == toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle is gone are dropped in the same pass.
    std::erase_if(m_toggles, [&](const Ref<Toggle>& r) { return r.Raw() == toggle || !r.Get(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterate over a copy, since a listener may enable, disable or regroup toggles and so change
    // m_toggles.
    auto toggles = m_toggles;
    for (auto& r : toggles) {
        Toggle* t = r.Get();
        if (!t || t == toggle || !t->m_isOn) continue;
        // Set directly: through Set the group would turn the last one back on.
        t->m_isOn = false;
        t->PlayEffect(t->m_toggleTransition == Toggle::ToggleTransition::None);
        if (sendCallback) t->m_onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : m_toggles)
        if (Toggle* t = r.Get(); t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_toggles)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = m_allowSwitchOff;
    // Without this, Set would turn the last toggle back on. The group's own setting is restored
    // after the loop.
    m_allowSwitchOff = true;
    auto toggles = m_toggles;
    for (auto& r : toggles)
        if (Toggle* t = r.Get()) t->Set(false, sendCallback);
    m_allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (m_allowSwitchOff || AnyTogglesOn() || m_toggles.empty()) return;
    if (Toggle* t = m_toggles.front().Get()) t->SetIsOn(true);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::VisitFields(FieldVisitor& v) { v.Visit("m_allowSwitchOff", ValueOf(m_allowSwitchOff)); }

}  // namespace Platform
