#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/UI/ChoiceButton/ChoiceButtonBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"

namespace MyProject::SealCustom {

// One category button of the seal dialogs: its label, whether it is marked and what a tap does.
class FilterButtonData final {
public:
    FilterButtonData(std::string text, bool isSelected, std::function<void()> onClick)
        : m_text(std::move(text)), m_isSelected(isSelected), m_onClick(std::move(onClick)) {}

    const std::string& Text() const { return m_text; }
    bool IsSelected() const { return m_isSelected; }
    const std::function<void()>& OnClick() const { return m_onClick; }

private:
    std::string m_text;
    bool m_isSelected;
    std::function<void()> m_onClick;
};

// A category button, marked for the category shown.
class FilterButton final : public ChoiceButtonBase, public Sorvel::ICloneableComponent<FilterButtonData> {
public:
    void Setup(const FilterButtonData& data) override { Show(data.Text(), data.IsSelected(), data.OnClick()); }
};

// The column of category buttons, one copy of the template per record.
class FilterButtonArray final : public Sorvel::CloneableComponentLayoutBase<FilterButton, FilterButtonData> {};

}  // namespace MyProject::SealCustom
