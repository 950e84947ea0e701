#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/FilterShowTypeButton.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/ShowType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButton.h"
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButton.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::WorkShowSetting {

// The lists as the parent left them: entries kept from the opening first, entries tapped on later appended.
struct FilterDialogResultData {
    std::vector<int> WorkLevels;
    std::vector<WorkType> WorkTypes;
    std::vector<ShowType> ShowTypes;
};

// Narrows the work list by level, type and shown state. Change is always possible: empty lists mean "all"
// to the caller. The dialog stays open until the caller closes it.
class FilterDialog final : public Sorvel::CacheableBehaviour {
public:
    // Nothing when dismissed by the backdrop, the close button or Back.
    Platform::Task<std::shared_ptr<const FilterDialogResultData>> OpenAsync(const std::vector<int>& workLevels, const std::vector<WorkType>& workTypes,
                                                                          const std::vector<ShowType>& showTypes);
    Platform::Task<void> CloseAsync();

    FilterWorkLevelButtonArray* Levels() const { return m_filterWorkLevelButtonArray.Get(); }
    FilterWorkTypeButtonArray* Types() const { return m_filterWorkTypeButtonArray.Get(); }
    FilterShowTypeButtonArray* ShowTypes() const { return m_filterShowTypeButtonArray.Get(); }
    ButtonEvent* ChangeButton() const { return m_changeButton.Get(); }
    ButtonEvent* AllSelectButton() const { return m_allSelectButton.Get(); }
    ButtonEvent* AllUnselectButton() const { return m_allUnselectButton.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }

private:
    void Redraw();
    void OnChangeAllSelect();

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<ButtonEvent> m_allSelectButton;
    Platform::Ref<ButtonEvent> m_allUnselectButton;
    Platform::Ref<FilterWorkLevelButtonArray> m_filterWorkLevelButtonArray;
    Platform::Ref<FilterWorkTypeButtonArray> m_filterWorkTypeButtonArray;
    Platform::Ref<FilterShowTypeButtonArray> m_filterShowTypeButtonArray;

    Sorvel::SelectableList<int> m_workLevels;
    Sorvel::SelectableList<WorkType> m_workTypes;
    Sorvel::SelectableList<ShowType> m_showTypes;
    // Flipped by both all-buttons; it does not follow taps on single rows.
    Sorvel::Selectable<bool> m_isAllSelect{false};

public:
    PLATFORM_FIELDS(FilterDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_changeButton, m_allSelectButton, m_allUnselectButton,
                    m_filterWorkLevelButtonArray, m_filterWorkTypeButtonArray, m_filterShowTypeButtonArray)
};

}  // namespace MyProject::WorkShowSetting
