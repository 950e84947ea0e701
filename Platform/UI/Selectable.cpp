/*
 * Reduces interactability, the pointer flags and the selection to one state and shows it on the
 * target graphic. The event handlers change a flag and call EvaluateAndTransitionToSelectionState,
 * which works out the state, keeps it in m_shownState and passes it to DoStateTransition. Update
 * compares the current state with m_shownState to catch changes that no handler reports. The
 * selection belongs to the EventSystem, and m_hasSelection follows it through OnSelect and
 * OnDeselect.
 */
#include "Platform/UI/Selectable.h"

#include "Platform/Core/Node.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerEventData.h"

namespace Platform {

PLATFORM_ENUM_NAMES(Selectable::Transition, None, ColorTint, SpriteSwap, Animation)

void Selectable::SetInteractable(bool value) {
    if (value == m_interactable) return;
    m_interactable = value;
    // A control that cannot be used gives up the selection before its new state is worked out.
    if (!m_interactable)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == GetNode()) es->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition value) {
    m_transition = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    m_spriteState = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic.Reset(graphic);
    EvaluateAndTransitionToSelectionState();
}

// Null both when there is no target and when the target is another kind of graphic.
UI::Image* Selectable::image() const { return dynamic_cast<UI::Image*>(m_targetGraphic.Get()); }

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::GroupsAllowInteraction(GetNode()); }

// Needs the pointer inside as well. Sliding off with the button held ends the pressed look, and
// sliding back restores it, since m_isPointerDown stays set until the release.
bool Selectable::IsPressed() const { return IsActive() && m_isPointerInside && m_isPointerDown; }
bool Selectable::IsHighlighted() const { return IsActive() && m_isPointerInside && !m_isPointerDown; }

// The order of the tests is the priority. Pressed comes before Selected because a left press also
// selects the control, and the pressed look would otherwise be hidden; a selected control does not
// show hovering.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A call made while the event system is already changing the selection is dropped, not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(GetNode());
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsActiveAndEnabled()) return;
    // Tint and sprite start out as those of Normal; the null sprite means no override, so the
    // image shows its own.
    Color tint = m_colors.normalColor;
    std::shared_ptr<Sprite> sprite;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted:
            tint = m_colors.highlightedColor;
            sprite = m_spriteState.highlightedSprite.Shared();
            break;
        case SelectionState::Pressed:
            tint = m_colors.pressedColor;
            sprite = m_spriteState.pressedSprite.Shared();
            break;
        case SelectionState::Selected:
            tint = m_colors.selectedColor;
            sprite = m_spriteState.selectedSprite.Shared();
            break;
        case SelectionState::Disabled:
            tint = m_colors.disabledColor;
            sprite = m_spriteState.disabledSprite.Shared();
            break;
    }
    Graphic* target = m_targetGraphic.Get();
    if (!target) return;
    if (m_transition == Transition::ColorTint) {
        target->CrossFadeColor(tint * m_colors.colorMultiplier, instant ? 0.0f : m_colors.fadeDuration, true, true);
    } else if (m_transition == Transition::SpriteSwap) {
        if (auto* img = image()) img->SetOverrideSprite(sprite);
    }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // While inactive, m_shownState may fall behind the flags; OnEnable works it out afresh.
    if (!IsActiveAndEnabled()) return;
    m_shownState = currentSelectionState();
    DoStateTransition(m_shownState, false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Only the selection depends on being interactable. The press is recorded either way, but
    // currentSelectionState tests Disabled first, so a disabled control does not look pressed.
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedGameObject(GetNode(), eventData);
    m_isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Matches the filter in OnPointerDown, so releasing another button does not end a left press.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // Falls back to a graphic on the same node, and only if no target was set.
    if (!m_targetGraphic) m_targetGraphic.Reset(GetNode()->GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    // OnDisable cleared the flag, and the node may still be the event system's selection, so it is
    // read back from there.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == GetNode()) m_hasSelection = true;
    m_shownState = currentSelectionState();
    // Shown without a fade, so the control appears in its right state at once.
    if (IsActiveAndEnabled()) DoStateTransition(m_shownState, true);
}

void Selectable::OnDisable() {
    // The matching release or exit may not arrive while the control is disabled; flags left set
    // would bring it back looking pressed or highlighted.
    m_isPointerDown = false;
    m_isPointerInside = false;
    m_hasSelection = false;
    // Takes the tint or override sprite off the graphic. This is done directly because
    // DoStateTransition does nothing for an inactive component.
    if (Graphic* g = m_targetGraphic.Get()) {
        if (m_transition == Transition::ColorTint) g->CrossFadeColor(Color::White(), 0, true, true);
        else if (m_transition == Transition::SpriteSwap)
            if (auto* img = image()) img->SetOverrideSprite(nullptr);
    }
}

void Selectable::Update() {
    // Canvas groups above do not report changes; looking once a frame is cheap.
    if (!IsInteractable())
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == GetNode()) es->SetSelectedGameObject(nullptr);
    // Acts only on a difference; starting the transition every frame would keep restarting the
    // colour fade.
    if (currentSelectionState() != m_shownState) EvaluateAndTransitionToSelectionState();
}

// Lists the settings only. The pointer and selection flags are left out, as they come from events
// and OnEnable.
void Selectable::VisitFields(FieldVisitor& v) {
    v.Visit("m_interactable", ValueOf(m_interactable));
    v.Visit("m_transition", ValueOf(m_transition));
    v.Visit("m_colors", ValueOf(m_colors));
    v.Visit("m_spriteState", ValueOf(m_spriteState));
    v.Visit("m_targetGraphic", ValueOf(m_targetGraphic));
}

}  // namespace Platform
