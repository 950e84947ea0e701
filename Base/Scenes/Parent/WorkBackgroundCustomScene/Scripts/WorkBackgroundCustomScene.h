#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/Action/ChangeWorkBackgroundIdsAction.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/SceneData/WorkBackgroundCustomSceneData.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/UI/WorkBackgroundCellGridView.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::WorkBackgroundCustom {

// The parent chooses the backgrounds a child's works are drawn on: a grid of every background, a tap
// adds or removes one; Back saves a changed choice.
class WorkBackgroundCustomScene final : public MenuSceneBase<WorkBackgroundCustomScene, WorkBackgroundCustomSceneData> {
public:
    // The change button takes taps only while something is chosen.
    void Setup();
    const std::vector<int>& SelectedWorkBackgroundIds() const { return m_selectedWorkBackgroundIds; }
    // The stored choice, else the table's defaults.
    static std::vector<int> FirstWorkBackgroundIds(const std::vector<int>* storedIds);

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    void Toggle(const WorkBackgroundMaster* row);
    void OnBackStep();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<WorkBackgroundCellGridView> m_workBackgroundCellGridView;
    Platform::Ref<ChangeWorkBackgroundIdsAction> m_workBackgroundIdsAction;

public:
    PLATFORM_FIELDS(WorkBackgroundCustomScene, m_backButton, m_playerIcon, m_changeButton, m_workBackgroundCellGridView, m_workBackgroundIdsAction)

private:
    // A plain list: the grid's cells read it in place, so it must not move while the scene lives.
    std::vector<int> m_selectedWorkBackgroundIds;
    std::vector<int> m_firstWorkBackgroundIds;
    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::function<void()> m_onBack;
};

}  // namespace MyProject::WorkBackgroundCustom
