/*
 * Declares the row data, the row and the row layout of the shown-or-hidden filter. The data
 * carries a type, a selected state and a tap handler from the list to the row, and the layout
 * pairs the row class with that data type. Rows hold no list of their own, so a new state reaches
 * them only through Setup.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/ShowType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject::WorkShowSetting {

struct FilterShowTypeButtonData {
    FilterShowTypeButtonData(WorkShowSetting::ShowType showType, bool isSelected, std::function<void()> onClick)
        : ShowType(showType), IsSelected(isSelected), OnClick(std::move(onClick)) {}

    // SHOW and HIDE, chosen when the list holds them; a tap adds or removes one. The list must outlive them.
    static std::vector<FilterShowTypeButtonData> Create(Sorvel::SelectableList<WorkShowSetting::ShowType>& filterShowTypes);

    // The field has the same name as its enum, so inside this struct the type has to be written
    // with its namespace.
    WorkShowSetting::ShowType ShowType;
    // A snapshot from the moment of creation; a later tap does not update it.
    bool IsSelected;
    std::function<void()> OnClick;
};

// A shown-or-hidden choice with the picture of its switch state and a check mark.
class FilterShowTypeButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<FilterShowTypeButtonData> {
public:
    void Setup(const FilterShowTypeButtonData& data) override;
    bool IsChecked() const;
    // The first of the buttons, which all get the same handler in Setup, or null when there are
    // none.
    ButtonEvent* Button() const { return m_buttons.empty() ? nullptr : m_buttons.front().Get(); }

private:
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::Node> m_checkMark;
    Platform::Ref<Platform::Node> m_showImage;
    Platform::Ref<Platform::Node> m_hideImage;

public:
    PLATFORM_FIELDS(FilterShowTypeButton, m_buttons, m_nameText, m_checkMark, m_showImage, m_hideImage)
};

class FilterShowTypeButtonArray final : public Sorvel::CloneableComponentLayoutBase<FilterShowTypeButton, FilterShowTypeButtonData> {};

}  // namespace MyProject::WorkShowSetting
