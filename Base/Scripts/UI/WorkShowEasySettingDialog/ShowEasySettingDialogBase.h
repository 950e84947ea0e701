#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButton.h"
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButton.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/WorkShowEasySettingDialogResultData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

enum class WorkType : int;
enum class ThemeWorkType : int;

// Lets a parent pick in one step which levels and types (of selection works or of theme works) a child
// sees. It only edits the choice: the opener stores it and closes the dialog; the dialog never closes itself.
template <class TType>
class ShowEasySettingDialogBase : public Sorvel::CacheableBehaviour {
public:
    // None or empty lists select everything.
    void Open(const std::vector<int>& workLevels, const std::vector<TType>& types);
    Platform::Task<void> CloseAsync();

    std::function<void()> OnClickCloseButton;
    std::function<void(const WorkShowEasySettingDialogResultData&)> OnClickChangeButton;

    const Sorvel::SelectableList<int>& SelectedLevels() const { return m_workLevels; }
    const Sorvel::SelectableList<TType>& SelectedTypes() const { return m_workTypes; }

private:
    void Refresh();
    void OnClickChange();

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<FilterWorkLevelButtonArray> m_filterWorkLevelButtonArray;
    Platform::Ref<FilterWorkTypeButtonArray> m_filterWorkTypeButtonArray;
    std::shared_ptr<Sorvel::IDisposable> m_androidBackKey;
    Sorvel::SelectableList<int> m_workLevels;
    Sorvel::SelectableList<TType> m_workTypes;

public:
    PLATFORM_FIELDS(ShowEasySettingDialogBase, m_dialogAnimation, m_dialogFade, m_closeButton, m_changeButton, m_filterWorkLevelButtonArray,
                    m_filterWorkTypeButtonArray)
};

extern template class ShowEasySettingDialogBase<WorkType>;
extern template class ShowEasySettingDialogBase<ThemeWorkType>;

}  // namespace MyProject
