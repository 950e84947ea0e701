/*
 * Keeps the pressed state of one button and the position to return to. The down handler fills
 * both, and the up and exit handlers share Release to undo the press.
 */
#pragma once
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// A child's button sinks a little while pressed.
class PlayerButtonAnimation final : public Sorvel::CacheableBehaviour,
                                    public Platform::IPointerDownHandler,
                                    public Platform::IPointerUpHandler,
                                    public Platform::IPointerExitHandler {
public:
    bool IsDown() const { return m_isDown; }
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

private:
    void Release();

    Platform::Ref<Platform::RectTransform> m_buttonRectTransform;
    // Subtracted from the anchored y: a button at y 100 goes to 88 with the default.
    float m_offset = 12.0f;
    // Meaningful only while m_isDown is true; it is taken afresh at each press, so the button may
    // be moved between presses.
    glm::vec2 m_defaultAnchoredPosition{0.0f};
    bool m_isDown = false;

public:
    PLATFORM_FIELDS(PlayerButtonAnimation, m_buttonRectTransform, m_offset)
};

}  // namespace MyProject
