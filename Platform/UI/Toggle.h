#pragma once
#include <vector>
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class ToggleGroup;

// An on/off selectable: a click flips isOn and raises onValueChanged; the checkmark graphic shows
// while on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return m_toggleTransition; }
    void SetToggleTransition(ToggleTransition t) { m_toggleTransition = t; }
    UIEvent<bool>& onValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    ToggleTransition m_toggleTransition = ToggleTransition::Fade;
    UIEvent<bool> m_onValueChanged;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the other toggles off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed, turns the first registered toggle on when none is.
    void EnsureValidState();

    void Start() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace Platform
