#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"

namespace MyProject::CharacterFillTests {

// The test scene as a level's question sees it: no camera, no voices; the answers and the title kept.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return isPreview; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::move(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    // The level select's preview: the question is shown, never answered.
    bool isPreview = false;
    std::vector<std::pair<ComprehensionTestAnswerResultType, ComprehensionTestResultPtr>> answers;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

}  // namespace MyProject::CharacterFillTests
