#pragma once
#include <functional>
#include "Base/Scripts/UI/Slider/SliderEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// One volume of the hub: the slider moves in whole steps of 0 to 100, the change is heard while it
// moves, and lifting the finger is when it is kept.
class VolumeSlider final : public Sorvel::CacheableBehaviour {
public:
    float Value();
    int IntValue();
    std::function<void(float)>& OnChange() { return m_onChange; }
    std::function<void()>& OnPointerUp() { return m_onPointerUp; }
    void SetValueWithoutNotify(int value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<SliderEvent> m_sliderEvent;
    std::function<void(float)> m_onChange;
    std::function<void()> m_onPointerUp;

public:
    PLATFORM_FIELDS(VolumeSlider, m_sliderEvent)
};

}  // namespace MyProject
