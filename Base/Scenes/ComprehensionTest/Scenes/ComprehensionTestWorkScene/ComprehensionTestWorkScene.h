#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestAnswerResultIcon.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkSceneData.h"
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

class ComprehensionTestLevelHost;
class ComprehensionTestMaster;

// The test scene: one level's questions one after another, each built by the level's controller
// template, a column of marks (one per question), the results collected in question order, the run
// stored and handed to the result screen. A review asks only the task numbers its record names, each
// with its earlier result. Results and marks are indexed by position in the asked list, never by task
// number; the task number reaches the controller in its status.
class ComprehensionTestWorkScene final : public SceneBase<ComprehensionTestWorkScene, ComprehensionTestWorkSceneData>,
                                         public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return m_camera.Get(); }
    bool IsOpenDialog() const override;
    IWorkVoicePlayer* WorkVoicePlayer() const override { return m_workVoicePlayer.Get(); }
    using IComprehensionTestWorkScene::Answer;
    // Stores the result, pops its mark in, then the next question or the end of the test. A second
    // answer for the same question, or any after the last, is ignored.
    Platform::Task<> Answer(ComprehensionTestAnswerResultType answerResultType, ComprehensionTestResultPtr resultData,
                            std::function<Platform::Task<>()> onFadeOutAsync) override;
    void SetTitleText(const std::string& headerTitle, const std::vector<std::string>& headerVoiceFileNames) override;
    Platform::Task<> OpenChildCloseDialogAsync(const std::string& message) override;

    // The leave flow: the confirmation, then the opener's Back or the level select.
    Platform::Task<> Back();
    void SpeechTitleText();

    int TaskNumber() const { return m_taskNumbers.at(static_cast<size_t>(m_taskIndex)); }
    int TaskIndex() const { return m_taskIndex; }
    int QuestionCount() const { return m_questionCount; }
    const std::vector<ComprehensionTestAnswerResultType>& AnswerResultTypes() const { return m_answerResultTypes; }
    const std::vector<ComprehensionTestResultPtr>& ResultDatas() const { return m_resultDatas; }
    const ComprehensionTestWorkPatternSetupReturnData& SetupReturnData() const { return m_setupReturnData; }
    Platform::Node* ControllerNode() const { return m_controllerNode.Get(); }
    bool IsCleared() const { return m_isCleared; }
    const std::vector<ComprehensionTestAnswerResultIcon*>& AnswerResultIcons() const { return m_answerResultIcons; }
    const std::vector<Platform::CanvasGroup*>& AnswerResultBases() const { return m_answerResultBases; }

    // The log line of a question that failed to set up.
    static std::string SetupFailureText(const std::string& comprehensionTestId, int taskNumber, const std::string& what);

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void OnDestroy() override;

private:
    Platform::Task<> SetupAsync();
    Platform::Task<> AfterPlayInAsync();
    void BuildMarkColumn();
    void ShowMarks();
    void RegisterBackKey();
    void Clear();
    Platform::Task<> ClearAsync();

    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<CameraPositionAndSize> m_cameraPositionAndSize;
    Platform::Ref<Platform::CanvasGroup> m_answerResultBaseSource;
    Platform::Ref<ComprehensionTestAnswerResultIcon> m_answerResultIconSource;
    Platform::Ref<WorkCommon::BackCheckDialog> m_backCheckDialog;
    Platform::Ref<DialogParent> m_dialogParent;
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    Platform::Ref<WorkHeaderTitleText> m_workHeaderTitleText;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    std::string m_colorMasterTable = "Master/work_category_color";
    float m_answerResultIconLayoutSpacing = 90.0f;

    // Held for the run, so the level's tables are too.
    std::shared_ptr<ComprehensionTestLevelHost> m_levelHost;
    std::string m_comprehensionTestId;
    const ComprehensionTestMaster* m_comprehensionTestMaster = nullptr;
    bool m_isLeftHanded = false;
    int m_taskIndex = 0;
    std::vector<int> m_taskNumbers;
    int m_questionCount = 0;
    std::function<void(const Platform::Component*)> m_onClickBackButton;
    std::function<void(const Platform::Component*)> m_onClickClearButton;
    OnComprehensionTestAddPlayLogAsyncDelegate m_onAddPlayLogAsync;
    Platform::Ref<Platform::Node> m_controllerNode;
    IComprehensionTestWorkPatternController* m_controller = nullptr;
    bool m_isCleared = false;
    bool m_isAnswering = false;
    std::vector<ComprehensionTestAnswerResultType> m_answerResultTypes;
    std::vector<ComprehensionTestResultPtr> m_resultDatas;
    ComprehensionTestWorkPatternSetupReturnData m_setupReturnData;
    std::vector<ComprehensionTestAnswerResultIcon*> m_answerResultIcons;
    std::vector<Platform::CanvasGroup*> m_answerResultBases;

    PLATFORM_FIELDS(ComprehensionTestWorkScene, m_camera, m_backButton, m_parent, m_cameraPositionAndSize, m_answerResultBaseSource,
                    m_answerResultIconSource, m_backCheckDialog, m_dialogParent, m_workCategoryColorImages, m_workHeaderTitleText, m_workVoicePlayer,
                    m_colorMasterTable, m_answerResultIconLayoutSpacing)
};

}  // namespace MyProject
