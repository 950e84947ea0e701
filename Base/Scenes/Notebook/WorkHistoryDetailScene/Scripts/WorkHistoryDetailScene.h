/*
 * Declares the scene that lists plays row by row. DoStart fills the runtime state at the bottom of
 * the class from the entry record, and the widget references come from the layout. RowCount reads
 * the same shared list that is given to the scroll view.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/SceneData/WorkHistoryDetailSceneData.h"
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/UI/WorkHistoryCellScrollRect.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::WorkHistoryDetail {

// The child's plays, newest first, one row each with its work, mission, seal and day.
class WorkHistoryDetailScene final : public MenuSceneBase<WorkHistoryDetailScene, WorkHistoryDetailSceneData> {
public:
    // Gives 0 until DoStart has set the list, so it can be called at any time after construction.
    int RowCount() const { return m_workHistoryDatas ? static_cast<int>(m_workHistoryDatas->size()) : 0; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    // Prefers m_onBack and falls back to the summary scene when that is empty.
    void OnClickBackButton();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<ButtonEvent> m_helpButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<WorkHistoryCellScrollRect> m_workHistoryCellScrollRect;
    // Active just when the list has no rows; the layout may leave it out.
    Platform::Ref<Platform::Node> m_emptyText;
    Platform::Ref<DialogParent> m_dialogParent;
    Platform::Ref<WorkDetailDialog> m_workDetailDialog;

public:
    PLATFORM_FIELDS(WorkHistoryDetailScene, m_backButton, m_helpButton, m_playerIcon, m_workHistoryCellScrollRect, m_emptyText, m_dialogParent,
                    m_workDetailDialog)

private:
    std::shared_ptr<PlayerData> m_currentPlayerData;
    // Shared and const: the same list can belong to the summary scene or its callback, so it must
    // be replaced as a whole and not edited. DoStart leaves it non-null.
    std::shared_ptr<const std::vector<WorkHistoryData>> m_workHistoryDatas;
    // Copied from the entry record after the player is resolved; empty means the default route
    // back.
    std::function<void()> m_onBack;
};

}  // namespace MyProject::WorkHistoryDetail
