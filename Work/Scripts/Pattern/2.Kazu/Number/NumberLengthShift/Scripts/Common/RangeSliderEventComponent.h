#pragma once
#include <functional>
#include <optional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/RangeSlider.h"

namespace MyProject::NumberLength {

// Sits beside a two-handle ribbon: reports each press, and on a release after a whole-number change snaps the
// end that was dragged to the nearest ruler mark (one ruler unit is maxLimitRate slider units), keeping the
// ribbon at least one unit long, then reports the end of the drag. The first change of a press decides which
// end that is; when it moved both, the lower one.
class RangeSliderEventComponent final : public Sorvel::CacheableBehaviour, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    void Setup(int maxLimitRate, std::function<void()> onStarted, std::function<void()> onCompleted);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

private:
    void Changed();

    Platform::Ref<Platform::RangeSlider> m_rangeSlider;
    std::function<void()> m_onStarted;
    std::function<void()> m_onCompleted;
    int m_maxLimitRate = 1;
    int m_prevMinValue = 0;
    int m_prevMaxValue = 0;
    std::optional<bool> m_isDragMinValue;
    std::optional<bool> m_isDragMaxValue;

public:
    PLATFORM_FIELDS(RangeSliderEventComponent, m_rangeSlider)
};

}  // namespace MyProject::NumberLength
