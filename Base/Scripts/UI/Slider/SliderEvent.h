#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/UI/EventInterfaces.h"

namespace Platform {
class Slider;
}

namespace MyProject {

// Plain access to the slider of its node: the new value after every change, and the release.
class SliderEvent final : public Platform::Component, public Platform::IPointerUpHandler {
public:
    float Value();
    void SetValueWithoutNotify(float value);

    // Read and write.
    std::function<void(float)>& OnChange() { return m_onChange; }
    std::function<void()>& OnPointerUp() { return m_onPointerUp; }

    void OnPointerUp(Platform::PointerEventData& eventData) override;
    Platform::Slider* Slider();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Slider> m_sliderCache;
    bool m_isCached = false;
    std::function<void(float)> m_onChange;
    std::function<void()> m_onPointerUp;
};

}  // namespace MyProject
