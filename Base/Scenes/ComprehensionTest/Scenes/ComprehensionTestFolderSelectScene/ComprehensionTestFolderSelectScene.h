#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderButtonGridView.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectSceneData.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/WorkLevelTabButtons.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class ComprehensionTestFolderData;
class PlayerData;

// The first screen of the tests: the child's test folders under a level tab, grouped by level and kind,
// each with a badge per level; a folder opens its levels. Plays the title music and no voice of its own.
class ComprehensionTestFolderSelectScene final : public MenuSceneBase<ComprehensionTestFolderSelectScene, ComprehensionTestFolderSelectSceneData> {
public:
    // The level tab (0: all levels), kept for the life of the app; only a reset entry sets it back.
    static Platform::EngineLocal<Sorvel::Selectable<int>> m_selectedWorkLevel;

    // Level, then kind (letters, numbers, thinking); folders that tie keep the table's order.
    static std::vector<const ComprehensionTestFolderData*> Sort(const std::vector<const ComprehensionTestFolderData*>& folders);
    // The shown folders of that level (0: all), each (level, kind) group padded with empty places to whole rows.
    static std::vector<const ComprehensionTestFolderData*> Filter(const std::vector<const ComprehensionTestFolderData*>& sorted, int workLevel,
                                                                  int cellsPerRow);

    void OnClickBackButton();
    void OnClickComprehensionTestFolderButton(const ComprehensionTestFolderData& folder);

    const std::vector<const ComprehensionTestFolderData*>& FilteredComprehensionTestFolderDatas() const { return m_filteredComprehensionTestFolderDatas; }
    ComprehensionTestFolderButtonGridView* GridView() const { return m_comprehensionTestFolderButtonGridView.Get(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void Update() override;

private:
    void SetupTabButtons();
    // keepTop: the first folder the child saw stays in the top row (new columns), else back to the top.
    void SetupGridView(bool keepTop = false);
    void Teardown();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<Platform::Text> m_goldMedalCountText;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<WorkLevelTabButtons> m_workLevelTabButtons;
    Platform::Ref<ComprehensionTestFolderButtonGridView> m_comprehensionTestFolderButtonGridView;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;

    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::vector<const ComprehensionTestFolderData*> m_comprehensionTestFolderDatas;
    std::vector<const ComprehensionTestFolderData*> m_filteredComprehensionTestFolderDatas;
    std::function<void()> m_onBack;
    bool m_isLeaving = false;

public:
    PLATFORM_FIELDS(ComprehensionTestFolderSelectScene, m_backButton, m_goldMedalCountText, m_playerIcon, m_playTimePanel, m_workLevelTabButtons,
                    m_comprehensionTestFolderButtonGridView, m_restStartDialog, m_playerRestTimeChecker)
};

}  // namespace MyProject
