#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestPreviewScene.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultSceneData.h"
#include "Base/Scripts/Scene/Common/Common/ComprehensionTestBadgeIcon/ComprehensionTestBadgeIcon.h"
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/GridLayoutGroup.h"

namespace MyProject {

class ComprehensionTestData;
class PlayerData;

// The result screen's stand-in test scene: question controllers set up on it only make results.
class DummyWorkSceneComponent final : public Platform::Component, public ComprehensionTestPreviewScene {};

// The end of a run: the level's name, its score (not after a review), one cell per question from the
// level's cell template, and three ways on: the works of the level's category, a review of the questions
// not answered right, and back to the level select (also the Back key). A screen opened without results
// makes them from the level's questions, each right or wrong at random.
class ComprehensionTestResultScene final : public MenuSceneBase<ComprehensionTestResultScene, ComprehensionTestResultSceneData> {
public:
    void OnClickRecommendButton();
    void OnClickReviewButton();
    void OnClickQuitButton(const std::string& comprehensionTestFolderId, const std::string& comprehensionTestId);

    int Score() const { return m_score; }
    const std::vector<ComprehensionTestResultPtr>& ResultDatas() const { return m_resultDatas; }
    const std::vector<IComprehensionTestResultCell*>& Cells() const { return m_cells; }
    // The positions, from 1, of the shown results that are not right, and those results.
    static std::vector<int> ReviewTaskNumbers(const std::vector<ComprehensionTestResultPtr>& results);

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    Platform::Task<std::vector<ComprehensionTestResultPtr>> CreateResultDatasAsync();
    // The rest check of every button: false while the rest dialog opens.
    bool CheckRest();
    // This screen again, with the same level, flag and results.
    void Reopen() const;

    Platform::Ref<Platform::Text> m_titleText;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<Platform::Node> m_scoreBase;
    Platform::Ref<Platform::Text> m_scoreText;
    // The badge the score earns, beside it.
    Platform::Ref<ComprehensionTestBadgeIcon> m_scoreBadge;
    Platform::Ref<ButtonEvent> m_recommendButton;
    Platform::Ref<ButtonEvent> m_reviewButton;
    Platform::Ref<ButtonEvent> m_quitButton;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<Platform::Node> m_resultCellParent;
    Platform::Ref<Platform::Node> m_resultDialogParent;
    Platform::Ref<Platform::GridLayoutGroup> m_gridLayoutGroup;
    Platform::Ref<DummyWorkSceneComponent> m_dummyWorkSceneComponent;
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    Platform::Ref<MoveToComprehensionTestWorkSceneAction> m_moveToComprehensionTestWorkSceneAction;
    std::string m_colorMasterTable = "Master/work_category_color";

    std::shared_ptr<PlayerData> m_currentPlayerData;
    const ComprehensionTestData* m_comprehensionTestData = nullptr;
    std::string m_comprehensionTestId;
    bool m_isReview = false;
    std::vector<ComprehensionTestResultPtr> m_resultDatas;
    std::vector<ComprehensionTestAnswerResultType> m_answerResultTypes;
    std::vector<IComprehensionTestResultCell*> m_cells;
    int m_score = 0;

public:
    PLATFORM_FIELDS(ComprehensionTestResultScene, m_titleText, m_playerIcon, m_playTimePanel, m_scoreBase, m_scoreText, m_scoreBadge, m_recommendButton,
                    m_reviewButton, m_quitButton, m_restStartDialog, m_playerRestTimeChecker, m_resultCellParent, m_resultDialogParent,
                    m_gridLayoutGroup, m_dummyWorkSceneComponent, m_workCategoryColorImages, m_moveToComprehensionTestWorkSceneAction,
                    m_colorMasterTable)
};

}  // namespace MyProject
