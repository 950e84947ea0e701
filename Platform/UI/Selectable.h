#pragma once
#include <memory>
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

namespace UI {
class Image;
}

// The tint of a selectable's target graphic in each state, and how fast it changes.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    PLATFORM_RECORD(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier, fadeDuration)
};

// Sprites shown by the SpriteSwap transition in place of the target image's own.
struct SpriteState {
    AssetRef<Sprite> highlightedSprite;
    AssetRef<Sprite> pressedSprite;
    AssetRef<Sprite> selectedSprite;
    AssetRef<Sprite> disabledSprite;
    PLATFORM_RECORD(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
};

// Base of the controls: interactable (also gated by the canvas groups above), a state from the
// pointer and the selection (normal, highlighted, pressed, selected, disabled) and a transition that
// shows it on the target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return m_spriteState; }
    void SetSpriteState(const SpriteState& state);
    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    UI::Image* image() const;

    // Interactable, and no canvas group above forbids it.
    virtual bool IsInteractable() const;
    bool IsActive() const { return IsActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    // Makes this the event system's selection.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    Selectable() = default;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    bool IsPressed() const;
    bool IsHighlighted() const;

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_spriteState;
    Ref<Graphic> m_targetGraphic;

private:
    bool m_isPointerInside = false;
    bool m_isPointerDown = false;
    bool m_hasSelection = false;
    SelectionState m_shownState = SelectionState::Normal;
};

}  // namespace Platform
