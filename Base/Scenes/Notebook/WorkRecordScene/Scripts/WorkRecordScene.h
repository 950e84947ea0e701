#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/SceneData/WorkRecordSceneData.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/UI/WorkRecordCellScrollRect.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::WorkRecord {

// Every selection work a child has a record of, in menu order, with the seal of each mission and
// the medal; a row opens the work's detail with the child's progress.
class WorkRecordScene final : public MenuSceneBase<WorkRecordScene, WorkRecordSceneData> {
public:
    // The records whose work still exists, by the position of their work in the menu order; a work
    // missing from the order comes first, and equal positions keep the given order.
    static std::vector<WorkRecordData> OrderedValid(const std::vector<WorkRecordData>& records, const std::vector<WorkId>& menuOrder);
    const std::vector<WorkRecordData>& Records() const { return m_workRecordDatas; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    void OnClickBackButton();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<WorkRecordCellScrollRect> m_workRecordCellScrollRect;
    Platform::Ref<Platform::Node> m_emptyText;
    Platform::Ref<WorkDetailDialog> m_workDetailDialog;

public:
    PLATFORM_FIELDS(WorkRecordScene, m_backButton, m_playerIcon, m_workRecordCellScrollRect, m_emptyText, m_workDetailDialog)

private:
    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::vector<WorkRecordData> m_workRecordDatas;
    std::function<void()> m_onBack;
};

}  // namespace MyProject::WorkRecord
