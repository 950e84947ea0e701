#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/SliderHandleSmoothDampComponent.h"

namespace MyProject::CreateChart {


// One slider of a chart; the lines of the chart join the handles.
class IPanel {
public:
    virtual ~IPanel() = default;
    virtual Platform::Node* Handle() const = 0;
};

// A sample slider: shows one value and takes no input.
class SamplePanel final : public Sorvel::CacheableBehaviour, public IPanel {
public:
    // The slider starts sliderPositionX from the panel and is sliderWidth long, from 0 to maxValue.
    void Setup(int value, int maxValue, float sliderPositionX, float sliderWidth, const Platform::Color& color);
    Platform::Node* Handle() const override;
    Platform::Slider* Slider() const { return m_slider.Get(); }

private:
    Platform::Ref<Platform::RectTransform> m_sliderRectTransform;
    Platform::Ref<Platform::Slider> m_slider;
    Platform::Ref<Platform::UI::Image> m_handleImage;

public:
    PLATFORM_FIELDS(SamplePanel, m_sliderRectTransform, m_slider, m_handleImage)
};

// A slider the child moves; its value counts whole steps only.
class SliderPanel final : public Sorvel::CacheableBehaviour, public IPanel {
public:
    void Setup(int maxValue, float sliderPositionX, float sliderWidth, const Platform::Color& color, std::function<void()> onChanged,
               std::function<void()> onCompleted);
    void SetInteractable(bool interactable);
    void SetValue(float value);
    // The value with its fraction dropped.
    int Value() const;
    bool IsPointerDown() const;
    // Held or still gliding to a whole value: its value is not yet the child's.
    bool IsBusy() const;
    Platform::Node* Handle() const override;
    Platform::Slider* Slider() const { return m_slider.Get(); }

private:
    Platform::Ref<Platform::RectTransform> m_sliderRectTransform;
    Platform::Ref<Platform::Slider> m_slider;
    Platform::Ref<Platform::UI::Image> m_handleImage;
    Platform::Ref<SliderHandleSmoothDampComponent> m_sliderHandleSmoothDampComponent;

public:
    PLATFORM_FIELDS(SliderPanel, m_sliderRectTransform, m_slider, m_handleImage, m_sliderHandleSmoothDampComponent)
};

}  // namespace MyProject::CreateChart
