/*
 * Declares the scene's state in three layers: all works, the ids hidden among them, and the
 * filters that pick the part on display. The first is built once at the start, the second takes
 * the edits, and the filtered list is recomputed from both together with the search text. After a
 * change to the hidden ids the counts must be refreshed, and after a change to a filter the list
 * must be filtered again, since nothing here updates itself.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/Action/ChangeHideWorkIdsAction.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/SceneData/WorkShowSettingSceneData.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/EasySettingDialog.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/FilterDialog.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/ShowType.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/WorkCellScrollRect.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include "Base/Scripts/UI/WorkLevelDetailDialog/WorkLevelDetailDialog.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {
class PlayerData;
class WorkMaster;
}  // namespace MyProject

namespace MyProject::WorkShowSetting {

// Which selection works a child's menus list, work by work. The edits stay here until Back saves them.
class WorkShowSettingScene final : public MenuSceneBase<WorkShowSettingScene, WorkShowSettingSceneData> {
public:
    // The full list doubles as the measure for an inactive filter: FilterWorkMasters compares the
    // length of m_filterShowTypes with it.
    static const std::vector<ShowType>& DEFAULT_SHOW_TYPES() { return ShowTypeExtensionMethods::All(); }

    void FilterWorkMasters();
    void SetupShowHideCountText();
    void ResetScrollPosition();
    Platform::Task<void> OnClickFilterButtonAsync();
    Platform::Task<void> OnClickEasySettingButtonAsync();

    // These accessors return references to the live members, so what a caller sees changes with
    // later edits and filtering.
    const std::vector<std::string>& HideWorkIds() const { return m_hideWorkIds; }
    const std::vector<const WorkMaster*>& WorkMasters() const { return m_workMasters; }
    const std::vector<const WorkMaster*>& FilteredWorkMasters() const { return m_filteredWorkMasters; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    void Bind();
    void OnBack();
    void OnChange(const WorkMaster& work, bool isShow);
    void ShowAll(bool isShow);
    void ResetFilters(std::vector<ShowType> showTypes);

    // None of the scene references below is optional; DoStart throws when one is not set.
    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<WorkCellScrollRect> m_workCellScrollRect;
    Platform::Ref<ButtonEvent> m_allShowButton;
    Platform::Ref<ButtonEvent> m_allHideButton;
    Platform::Ref<ButtonEvent> m_filterButton;
    Platform::Ref<ButtonEvent> m_easySettingButton;
    Platform::Ref<Platform::Node> m_filterText;
    Platform::Ref<Platform::Node> m_filteringText;
    Platform::Ref<FilterDialog> m_filterDialog;
    Platform::Ref<EasySettingDialog> m_easySettingDialog;
    Platform::Ref<WorkDetailDialog> m_workDetailDialog;
    Platform::Ref<ChangeHideWorkIdsAction> m_changeHideWorkIdsAction;
    Platform::Ref<ButtonEvent> m_helpButton;
    Platform::Ref<WorkLevelDetailDialog> m_workLevelDetailDialog;
    Platform::Ref<Platform::Text> m_showCountText;
    Platform::Ref<Platform::Text> m_hideCountText;
    Platform::Ref<Platform::Node> m_emptyText;
    Platform::Ref<InputFieldEvent> m_searchInputField;

public:
    // A new scene reference belongs in this list, and also in the null check of DoStart if the
    // methods are to use it unchecked.
    PLATFORM_FIELDS(WorkShowSettingScene, m_backButton, m_playerIcon, m_workCellScrollRect, m_allShowButton, m_allHideButton, m_filterButton,
                    m_easySettingButton, m_filterText, m_filteringText, m_filterDialog, m_easySettingDialog, m_workDetailDialog,
                    m_changeHideWorkIdsAction, m_helpButton, m_workLevelDetailDialog, m_showCountText, m_hideCountText, m_emptyText,
                    m_searchInputField)

private:
    // Set in DoStart before the controls are bound, since the back handler passes it on.
    std::shared_ptr<PlayerData> m_playerData;
    // May be empty; OnBack then opens the player detail scene instead.
    std::function<void()> m_onBack;
    // Pointers to rows of the work table, not owned here, in the order of the order table and
    // without nulls.
    std::vector<const WorkMaster*> m_workMasters;
    // The edited state. The scroll list holds the address of this member, so it must stay the same
    // object for the life of the scene, though its contents may be replaced.
    std::vector<std::string> m_hideWorkIds;
    // The hidden ids as they were on entry, passed to the save action next to the edited ones.
    // Edits must not touch it.
    std::vector<std::string> m_firstHideWorkIds;
    // An empty choice from the dialog is replaced by the full list before it is stored in any of
    // the three filters.
    std::vector<int> m_filterWorkLevels;
    std::vector<WorkType> m_filterWorkTypes;
    std::vector<ShowType> m_filterShowTypes;
    // The result of the last filtering, and the range on which the show-all and hide-all buttons
    // act. It can still contain works whose state has changed since.
    std::vector<const WorkMaster*> m_filteredWorkMasters;
};

}  // namespace MyProject::WorkShowSetting
