#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// One toggle of a filter row: its label, whether it is checked and what a tap does.
struct FilterButtonData {
    std::string Label;
    bool IsSelected = false;
    std::function<void()> OnClick;
};

// A toggle with a check mark.
class FilterButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const FilterButtonData& data);
    bool IsChecked() const { return m_isChecked; }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::CanvasGroup> m_checkMark;
    Platform::Ref<Platform::Text> m_label;
    bool m_isChecked = false;

public:
    PLATFORM_FIELDS(FilterButton, m_button, m_checkMark, m_label)
};

// A row of toggles, one copy of the template per record; copies are kept and re-used.
class FilterButtonArray : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::vector<FilterButtonData>& datas);
    // The toggles in use, in record order.
    std::vector<FilterButton*> Buttons() const;

private:
    Platform::Ref<FilterButton> m_template;
    float m_layoutSpacing = 200.0f;
    std::vector<Platform::Ref<FilterButton>> m_buttons;
    int m_count = 0;

public:
    PLATFORM_FIELDS(FilterButtonArray, m_template, m_layoutSpacing)
};

// The level toggles of the work settings.
class FilterWorkLevelButtonArray final : public FilterButtonArray {};
// The work-type toggles of the work settings.
class FilterWorkTypeButtonArray final : public FilterButtonArray {};

}  // namespace MyProject
