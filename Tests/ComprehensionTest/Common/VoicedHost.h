#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject::ComprehensionTestSupport {

// Each voice asked for is kept and says it lasts a minute; it ends when End() is called, or fails at once when
// fail is set. Nothing playing, its task is complete.
class HeldOrFailingVoicePlayer final : public IWorkVoicePlayer {
public:
    HeldOrFailingVoicePlayer() { m_end.TrySetResult(); }
    Platform::Task<> Task() override { return m_end.GetTask(); }
    void Stop() override {}
    float Length() const override { return 60.0f; }
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        for (std::string& name : names) played.push_back(std::move(name));
        return Start();
    }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        played.push_back(std::move(name));
        return Start();
    }
    void End() { m_end.TrySetResult(); }
    std::vector<std::string> played;
    bool fail = false;

private:
    Platform::Task<float> Start() {
        if (fail) throw Platform::InvalidOperationException("no such voice");
        m_end = {};
        co_return 60.0f;
    }
    Platform::TaskCompletionSource<> m_end;
};

// The test scene as a question sees it, with the voice player above: the answers and the title kept.
class VoicedHost final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return &voices; }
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
    mutable HeldOrFailingVoicePlayer voices;
    std::vector<std::pair<ComprehensionTestAnswerResultType, ComprehensionTestResultPtr>> answers;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

}  // namespace MyProject::ComprehensionTestSupport
