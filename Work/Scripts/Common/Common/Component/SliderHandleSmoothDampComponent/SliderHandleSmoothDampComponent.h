#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/Slider.h"

namespace MyProject::NumberLength {

// Sits on a slider's handle: keeps the value at 1 or more while the child drags, and after the
// release glides it to the nearest whole value before saying it has settled. Its own changes of the
// value raise no change event.
class SliderHandleSmoothDampComponent final : public Sorvel::CacheableBehaviour,
                                              public Platform::IPointerDownHandler,
                                              public Platform::IDragHandler,
                                              public Platform::IPointerUpHandler {
public:
    static constexpr float SMOOTH_TIME = 0.05f;
    static constexpr float THRESHOLD = 0.001f;

    // onStarted runs at the touch and at every drag event; onCompleted once the value is whole.
    void Setup(std::function<void()> onStarted, std::function<void()> onCompleted);

    bool IsMoving() const { return m_isMoving; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Started();
    void Clamp();

    Platform::Ref<Platform::Slider> m_slider;
    std::function<void()> m_onStarted;
    std::function<void()> m_onCompleted;
    bool m_isMoving = false;
    float m_currentVelocity = 0.0f;
    PLATFORM_FIELDS(SliderHandleSmoothDampComponent, m_slider)
};

}  // namespace MyProject::NumberLength
