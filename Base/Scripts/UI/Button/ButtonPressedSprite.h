/*
 * Declares a press-and-hold effect that borrows the picture and the label position of its node and
 * gives them back. The table of pressed pictures is a serialized reference that several buttons
 * can share, while the saved values belong to one press and mean something only while the held
 * flag is set.
 */
#pragma once
#include <functional>
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/Button/ButtonPressedSpriteSetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace Platform::UI {
class Image;
}

namespace MyProject {

// While held, the button shows its pressed picture and its label (first child) sits lower.
class ButtonPressedSprite final : public Sorvel::CacheableBehaviour,
                                  public Platform::IPointerDownHandler,
                                  public Platform::IPointerUpHandler,
                                  public Platform::IPointerExitHandler {
public:
    // true at a press that found its row, false at every release and exit.
    std::function<void(bool)> OnChange;

    // Does nothing unless a press is being held, so it can be called at any time; it does not
    // raise OnChange.
    void ResetToDefault();
    void SetSetting(ButtonPressedSpriteSetting* setting) { m_setting = setting; }
    bool IsDown() const { return m_isDown; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

protected:
    // A button disabled in mid-press would otherwise keep its pressed look when it is enabled
    // again.
    void OnDisable() override { ResetToDefault(); }

private:
    Platform::UI::Image* ImageCache();
    void Release();

    Platform::Ref<ButtonPressedSpriteSetting> m_setting;
    Platform::Ref<Platform::UI::Image> m_image;
    // Taken from the image at each press, so a picture changed between presses is the one
    // restored.
    std::shared_ptr<Platform::Sprite> m_defaultSprite;
    Platform::Ref<Platform::RectTransform> m_child;
    glm::vec2 m_defaultChildAnchoredPosition{0.0f};
    bool m_isDown = false;
    PLATFORM_FIELDS(ButtonPressedSprite, m_setting)
};

}  // namespace MyProject
