#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"

namespace MyProject {

// The host of a question that is built but not played: the level select's live preview and the result
// screen's stand-in run. No camera, no voices, no dialog; asking it for an answer or a dialog fails.
class ComprehensionTestPreviewScene : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return true; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType, ComprehensionTestResultPtr, std::function<Platform::Task<>()>) override;
    void SetTitleText(const std::string&, const std::vector<std::string>&) override {}
    Platform::Task<> OpenChildCloseDialogAsync(const std::string& message) override;
};

}  // namespace MyProject
