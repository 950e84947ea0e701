#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButton.h"
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButton.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::WorkShowSetting {

// Levels ascending, types ascending by value.
struct EasySettingDialogResultData {
    std::vector<int> WorkLevels;
    std::vector<WorkType> WorkTypes;
};

// Rebuilds the hidden list from levels and types in one step. It starts with everything on, whatever the
// child's setting; Change needs at least one level and one type.
class EasySettingDialog final : public Sorvel::CacheableBehaviour {
public:
    // Nothing when dismissed by the backdrop, the close button or Back.
    Platform::Task<std::shared_ptr<const EasySettingDialogResultData>> OpenAsync();
    Platform::Task<void> CloseAsync();

    FilterWorkLevelToggleArray* Levels() const { return m_filterWorkLevelToggleArray.Get(); }
    FilterWorkTypeToggleArray* Types() const { return m_filterWorkTypeToggleArray.Get(); }
    ButtonEvent* ChangeButton() const { return m_changeButton.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }

private:
    void Redraw(bool isFirst);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<FilterWorkLevelToggleArray> m_filterWorkLevelToggleArray;
    Platform::Ref<FilterWorkTypeToggleArray> m_filterWorkTypeToggleArray;

    Sorvel::SelectableList<int> m_workLevels;
    Sorvel::SelectableList<WorkType> m_workTypes;

public:
    PLATFORM_FIELDS(EasySettingDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_changeButton, m_filterWorkLevelToggleArray,
                    m_filterWorkTypeToggleArray)
};

}  // namespace MyProject::WorkShowSetting
