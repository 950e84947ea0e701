#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MazeTest {

// The header title as a maze host leaves it: the last text and voices, and how often its voice stopped.
class RecordingTitle final : public MyProject::IWorkHeaderTitleText {
public:
    std::string text;
    std::vector<std::string> voices;
    int sets = 0;
    int stops = 0;
    bool IsPlayingHeaderVoice() const override { return false; }
    void SetTitleText(const std::string& t, const std::string& voice) override { SetTitleText(t, voice.empty() ? std::vector<std::string>{} : std::vector<std::string>{voice}); }
    void SetTitleText(const std::string& t, const std::vector<std::string>& v) override {
        text = t;
        voices = v;
        ++sets;
    }
    void SpeechTitleText() override {}
    void StopSpeechTitleText() override { ++stops; }
    void StopSpeechTitleText(bool) override { ++stops; }
};

// A work host over a 19.2 x 10.8 work area about the origin: its answers wait for `answerGate` and
// record whether taps were blocked meanwhile.
class MazeTestHost final : public MyProject::IWorkMixScene {
public:
    explicit MazeTestHost(Platform::Camera* camera) : m_area(camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    MyProject::IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    void Miss() override { answers.push_back(false); }
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override {
        answers.push_back(true);
        blockedWhileAnswering = MyProject::TapBlocker::IsBlock();
        co_await answerGate.GetTask();
    }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override {}

    RecordingTitle title;
    std::vector<bool> answers;
    bool blockedWhileAnswering = false;
    Platform::TaskCompletionSource<> answerGate;

private:
    MyProject::WorkArea m_area;
};

}  // namespace MazeTest
