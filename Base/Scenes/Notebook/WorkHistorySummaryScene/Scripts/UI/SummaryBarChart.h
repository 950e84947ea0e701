#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::WorkHistorySummary {

// One bar of a summary chart: the icon under it, the bar in its colour and its count.
class BarChartElement final : public Sorvel::CacheableBehaviour {
public:
    // No picture: the element is hidden.
    void Setup(std::shared_ptr<Platform::Sprite> icon, Platform::Color color, int count, int maxCount);
    float BarHeight() const;
    float FullHeight() const { return m_height; }
    bool IsShown() const { return GetNode()->ActiveSelf(); }

private:
    Platform::Ref<Platform::UI::Image> m_iconImage;
    Platform::Ref<Platform::UI::Image> m_barImage;
    Platform::Ref<Platform::Text> m_countText;
    float m_height = 432.0f;

public:
    PLATFORM_FIELDS(BarChartElement, m_iconImage, m_barImage, m_countText, m_height)
};

// A chart of a fixed number of bars on one scale: 10, or the largest count above it.
class BarChart final : public Sorvel::CacheableBehaviour {
public:
    // Element i takes entry i of each list; lists shorter than the chart leave the rest hidden.
    void Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& icons, const std::vector<Platform::Color>& colors, const std::vector<int>& counts);
    const std::vector<Platform::Ref<BarChartElement>>& Elements() const { return m_elements; }

private:
    std::vector<Platform::Ref<BarChartElement>> m_elements;

public:
    PLATFORM_FIELDS(BarChart, m_elements)
};

}  // namespace MyProject::WorkHistorySummary
