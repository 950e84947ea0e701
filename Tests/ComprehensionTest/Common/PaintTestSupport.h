#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"

namespace MyProject::ComprehensionTestSupport {

// The test scene as a painting question sees it: squares touched through the main camera, no voices; the
// title and the answers (with the family's result data) kept.
template <class Result>
class PaintHost final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return Platform::Camera::main(); }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        blockedWhileAnswered = TapBlocker::IsBlock();
        answers.push_back({type, std::dynamic_pointer_cast<const Result>(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    std::vector<std::pair<ComprehensionTestAnswerResultType, std::shared_ptr<const Result>>> answers;
    bool blockedWhileAnswered = false;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

// A main camera that sees the question template as the test scene shows it, and the event system that
// turns touches into the squares' enter events.
inline void MakePaintCamera() {
    Platform::Node* eye = Platform::Node::Create("Main Camera");
    eye->SetLocalPosition({0, 0, -10});
    eye->AddComponent<Platform::Physics2DRaycaster>();
    Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.4f);
}

}  // namespace MyProject::ComprehensionTestSupport
