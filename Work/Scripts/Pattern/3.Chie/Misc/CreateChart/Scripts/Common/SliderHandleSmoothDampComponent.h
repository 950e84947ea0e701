#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/Slider.h"

namespace MyProject::CreateChart {

// Sits on a chart slider: reports every move of its handle, and after the release glides the value to
// the nearest whole number (halves to the even one) before saying it has settled. Its own changes of the
// value raise no change event.
class SliderHandleSmoothDampComponent final : public Sorvel::CacheableBehaviour,
                                              public Platform::IPointerDownHandler,
                                              public Platform::IDragHandler,
                                              public Platform::IPointerUpHandler {
public:
    static constexpr float SMOOTH_TIME = 0.05f;
    static constexpr float THRESHOLD = 0.001f;

    // onChanged at the press, every drag, the release and every gliding step; onCompleted once the
    // value is whole after a release that no new press interrupted.
    void Setup(std::function<void()> onChanged, std::function<void()> onCompleted);

    bool IsPointerDown() const { return m_isPointerDown; }
    // Gliding towards a whole value after a release.
    bool IsMoving() const { return m_isMoving; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Changed() const;

    Platform::Ref<Platform::Slider> m_slider;
    std::function<void()> m_onChanged;
    std::function<void()> m_onCompleted;
    bool m_isMoving = false;
    bool m_isPointerDown = false;
    float m_currentVelocity = 0.0f;
    PLATFORM_FIELDS(SliderHandleSmoothDampComponent, m_slider)
};

// Sits on a slider's handle: grows it while pressed and shrinks it back after, smoothly.
class SliderHandleScaleComponent final : public Sorvel::CacheableBehaviour,
                                         public Platform::IPointerDownHandler,
                                         public Platform::IPointerUpHandler {
public:
    static constexpr float DEFAULT_SCALE = 1.0f;
    static constexpr float LARGE_SCALE = 1.5f;
    static constexpr float SMOOTH_TIME = 0.025f;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    Platform::Ref<Platform::Node> m_handle;
    bool m_isDown = false;
    float m_currentVelocity = 0.0f;
    PLATFORM_FIELDS(SliderHandleScaleComponent, m_handle)
};

}  // namespace MyProject::CreateChart
