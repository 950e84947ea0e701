/*
 * Runs the settings dialog for both kinds of work type. Open copies the given choice into two
 * selectable lists, which the toggles then edit. A change to either list calls Refresh, which
 * rebuilds both rows and updates the change button. The choice leaves through OnClickChangeButton
 * as plain numbers, while the close callback carries no data. CloseAsync plays the closing
 * animation and then gives up the Back key entry taken by Open.
 */
#include "Base/Scripts/UI/WorkShowEasySettingDialog/ShowEasySettingDialogBase.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/WorkShowEasySettingDialog.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkShowEasySettingDialog, WorkShowEasySettingDialog);

namespace {

// The pointer is never read; its type alone picks the overload, which is why Open can pass a null
// one.
const std::vector<WorkType>& AllTypes(const WorkType*) { return WorkTypeExtensionMethods::All(); }
const std::vector<ThemeWorkType>& AllTypes(const ThemeWorkType*) { return ThemeWorkTypeExtensionMethods::All(); }
std::vector<FilterWorkTypeButtonData> TypeRows(Sorvel::SelectableList<WorkType>& types) { return FilterWorkTypeButtonData::CreateWorkType(types, false); }
std::vector<FilterWorkTypeButtonData> TypeRows(Sorvel::SelectableList<ThemeWorkType>& types) { return FilterWorkTypeButtonData::CreateThemeWorkType(types); }

}  // namespace

template <class TType>
void ShowEasySettingDialogBase<TType>::Open(const std::vector<int>& workLevels, const std::vector<TType>& types) {
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();
    m_workLevels.Dispose();
    m_workTypes.Dispose();
    m_workLevels = Sorvel::SelectableList<int>(workLevels.empty() ? MyProjectConst::WorkLevels() : workLevels);
    m_workTypes = Sorvel::SelectableList<TType>(types.empty() ? AllTypes(static_cast<const TType*>(nullptr)) : types);
    // The first fill is called by hand, since the change handlers are attached only at the end of
    // Open.
    Refresh();
    // The registration is kept in a member because it has to outlast this call; CloseAsync
    // disposes it.
    if (auto* close = m_closeButton.Get()) m_androidBackKey = AndroidBackKey::Add(close, close);

    // The callbacks look the dialog up when they run, so one that fires after the dialog is
    // destroyed does nothing. OnClickCloseButton is also read only at the click and may be set
    // after Open.
    Platform::Ref<ShowEasySettingDialogBase> self(this);
    auto onClose = [self] {
        auto* dialog = self.Get();
        if (dialog && dialog->OnClickCloseButton) dialog->OnClickCloseButton();
    };
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(onClose);
    if (auto* close = m_closeButton.Get()) close->SetOnClick(onClose);
    if (auto* change = m_changeButton.Get()) change->SetOnClick([self] {
        if (auto* dialog = self.Get()) dialog->OnClickChange();
    });
    auto refresh = [self] {
        if (auto* dialog = self.Get()) dialog->Refresh();
    };
    // The handlers are set on the lists just created, so this has to come after the assignments
    // above.
    m_workLevels.OnChange() = refresh;
    m_workTypes.OnChange() = refresh;
}

template <class TType>
void ShowEasySettingDialogBase<TType>::Refresh() {
    if (auto* levels = m_filterWorkLevelButtonArray.Get()) levels->Setup(FilterWorkLevelButtonData::Create(m_workLevels, false));
    if (auto* types = m_filterWorkTypeButtonArray.Get()) types->Setup(TypeRows(m_workTypes));
    // Open reads an empty list as everything, so an empty choice could not be told from a full
    // one; the button therefore needs at least one level and one type.
    if (auto* change = m_changeButton.Get()) change->SetRaycastTargetWithGrayOut(m_workLevels.Count() > 0 && m_workTypes.Count() > 0);
}

template <class TType>
void ShowEasySettingDialogBase<TType>::OnClickChange() {
    if (!OnClickChangeButton) return;
    // Sorting makes the result independent of the order in which the toggles were tapped.
    std::vector<int> levels = m_workLevels.ToList();
    std::sort(levels.begin(), levels.end());
    std::vector<int> types;
    // Types become plain integers so that both kinds of dialog share one result type.
    for (TType type : m_workTypes) types.push_back(static_cast<int>(type));
    std::sort(types.begin(), types.end());
    OnClickChangeButton(WorkShowEasySettingDialogResultData(std::move(levels), std::move(types)));
}

template <class TType>
Platform::Task<void> ShowEasySettingDialogBase<TType>::CloseAsync() {
    Platform::Ref<ShowEasySettingDialogBase> self(this);
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> close = animation->CloseAsync();
        co_await std::move(close);
    }
    // The dialog can be destroyed while the animation runs; its members must not be touched then.
    if (!self) co_return;
    // The entry is empty if Open found no close button or an earlier close has already released
    // it.
    if (m_androidBackKey) m_androidBackKey->Dispose();
    m_androidBackKey.reset();
}

// The method bodies are in this source, so each type used with the template is instantiated here
// and declared extern in the header. A further type also needs its own AllTypes and TypeRows
// overloads.
template class ShowEasySettingDialogBase<WorkType>;
template class ShowEasySettingDialogBase<ThemeWorkType>;

}  // namespace MyProject
