#pragma once
#include <functional>
#include <memory>
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/EventInterfaces.h"

namespace Platform {
class Collider2D;
class Graphic;
}  // namespace Platform

namespace MyProject {

class GrayOutComponent;

// The app's button: turns pointer events into click, long-press and cancel callbacks. Clicks are
// dropped while taps are blocked app-wide, but a hold is timed regardless. Callbacks can be
// replaced, not read.
class ButtonEvent : public Sorvel::CacheableBehaviour,
                    public Platform::IPointerClickHandler,
                    public Platform::IPointerDownHandler,
                    public Platform::IPointerUpHandler,
                    public Platform::IPointerExitHandler,
                    public IAndroidBackKeyClickable {
public:
    static constexpr float LONG_PRESS_TIME = 1.0f;

    void SetOnClick(std::function<void()> action) { m_onClick = std::move(action); }
    // Seconds held so far, raised every frame of a press.
    void SetOnLongPressing(std::function<void(float)> action) { m_onLongPressing = std::move(action); }
    // Raised in every frame from the one at which the hold reaches LONG_PRESS_TIME until release.
    void SetOnLongPressed(std::function<void()> action) { m_onLongPressed = std::move(action); }
    // Raised at every release and every exit.
    void SetOnCancelLongPress(std::function<void()> action) { m_onCancelLongPress = std::move(action); }
    void ClearEvent();

    // The next click; replaces the click action and leaves none afterwards. Cancelled when the
    // button is destroyed first.
    Platform::Task<void> OnClickAsync();

    void SetRaycastTarget(bool raycastTarget);
    // Switches tap receiving off until disposed; empty when it was off already or there is no graphic.
    std::shared_ptr<Sorvel::IDisposable> DisableRaycastTargetScope();
    void SetCollider2DEnabled(bool enabled);
    std::shared_ptr<Sorvel::IDisposable> DisableCollider2DScope();
    // Half opacity while true; the grey-out component is found under the button or added to it.
    void SetGrayOut(bool isGrayOut);
    void SetRaycastTargetWithGrayOut(bool raycastTarget) {
        SetRaycastTarget(raycastTarget);
        SetGrayOut(!raycastTarget);
    }

    // The Back key's press: false when the button cannot be tapped now.
    bool Click() override;

    bool IsDown() const { return m_isDown; }
    float LongPressTime() const { return m_longPressTime; }

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Graphic* GraphicCache();
    Platform::Collider2D* Collider2DCache();
    GrayOutComponent* GrayOutComponentCache();
    void EndPress();

    Platform::Ref<Platform::Graphic> m_graphicCache;
    Platform::Ref<Platform::Collider2D> m_collider2DCache;
    Platform::Ref<GrayOutComponent> m_grayOutComponentCache;
    bool m_isDown = false;
    float m_longPressTime = 0.0f;
    std::function<void()> m_onClick;
    std::function<void(float)> m_onLongPressing;
    std::function<void()> m_onLongPressed;
    std::function<void()> m_onCancelLongPress;
};

}  // namespace MyProject
