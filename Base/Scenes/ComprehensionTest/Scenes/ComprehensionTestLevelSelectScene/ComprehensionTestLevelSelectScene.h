/*
 * Declares the screen where a child picks one level of a folder, looks at its preview and starts
 * it. The entry record names the folder and the level to begin on, and the scene keeps its own
 * list of level pointers with one of them as the selection. Clicks on cells, the start button and
 * the back button come in through public methods, next to read accessors for the current state.
 * Scene parts are held as Platform::Ref, so a getter built on Get() can return null.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelCellScrollRect.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/PreviewPanel.h"
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// Forward declarations suffice because this header uses these types just through pointers,
// references and a shared_ptr; code that calls into them has to include their own headers.
class ComprehensionTestData;
class ComprehensionTestFolderData;
class PlayerData;

// The levels of one folder: a list with a cursor on the selected level, a preview of its first question,
// its question count and the child's score, the folder's spoken name, and the start button.
class ComprehensionTestLevelSelectScene final : public MenuSceneBase<ComprehensionTestLevelSelectScene, ComprehensionTestLevelSelectSceneData> {
public:
    void OnClickComprehensionTestLevelCell(const ComprehensionTestData& level);
    void OnClickStartButton();
    void OnClickBackButton(const std::function<void()>& onBack);
    void PlayFolderVoice();
    void StopVoice();

    const ComprehensionTestData* SelectedComprehensionTestData() const { return m_selectedComprehensionTestData.Value(); }
    const std::vector<const ComprehensionTestData*>& ComprehensionTestDatas() const { return m_comprehensionTestDatas; }
    ComprehensionTestLevelCellScrollRect* ScrollRect() const { return m_comprehensionTestLevelCellScrollRect.Get(); }
    PreviewPanel* Preview() const { return m_previewPanel.Get(); }
    bool IsPlayingVoice() const { return m_voice.IsPlaying(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    // Goes through StopVoice, so the folder's voice is ended along with the scene.
    void OnDestroy() override { StopVoice(); }
    void Update() override;

private:
    void SetupPreviewPanel();
    void Teardown();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<Platform::Text> m_titleText;
    Platform::Ref<ButtonEvent> m_titleTextButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<ComprehensionTestLevelCellScrollRect> m_comprehensionTestLevelCellScrollRect;
    Platform::Ref<PreviewPanel> m_previewPanel;
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    Platform::Ref<MoveToComprehensionTestWorkSceneAction> m_moveToComprehensionTestWorkSceneAction;
    Platform::Ref<ButtonEvent> m_startButton;
    std::string m_colorMasterTable = "Master/work_category_color";
    Platform::Ref<Platform::Component> m_backButtonAging;
    Platform::Ref<Platform::Component> m_startButtonAging;

    // Starts as null, so SelectedComprehensionTestData() can return null until a level has been
    // selected.
    Sorvel::Selectable<const ComprehensionTestData*> m_selectedComprehensionTestData{nullptr};
    std::shared_ptr<PlayerData> m_currentPlayerData;
    const ComprehensionTestFolderData* m_comprehensionTestFolderData = nullptr;
    std::string m_comprehensionTestFolderId;
    // Plain pointers: neither this list nor the selection owns a level, so the owner of the
    // records has to outlive both.
    std::vector<const ComprehensionTestData*> m_comprehensionTestDatas;
    // The result scene and the test scene both build this screen's entry record with a null
    // OnBack, so an empty function is a normal value for a back callback; calling an empty
    // std::function throws std::bad_function_call.
    std::function<void()> m_onBack;
    OwnedVoice m_voice;
    bool m_isVoiceReady = false;
    bool m_isLeaving = false;

public:
    // Names the members from m_backButton through m_startButtonAging and leaves out the run-time
    // state below them. A new scene reference has to be added here as well as declared.
    PLATFORM_FIELDS(ComprehensionTestLevelSelectScene, m_backButton, m_levelIcon, m_titleText, m_titleTextButton, m_playerIcon, m_playTimePanel,
                    m_restStartDialog, m_playerRestTimeChecker, m_comprehensionTestLevelCellScrollRect, m_previewPanel, m_workCategoryColorImages,
                    m_moveToComprehensionTestWorkSceneAction, m_startButton, m_colorMasterTable, m_backButtonAging, m_startButtonAging)
};

}  // namespace MyProject
