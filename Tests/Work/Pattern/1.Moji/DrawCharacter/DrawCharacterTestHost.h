#pragma once
// The host scene a write-a-character core sees in its tests: a title that keeps what it was given,
// the right answers it was handed, and the stops every kana voice makes of the scene's voice.
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::DrawCharacterTest {

class Title final : public IWorkHeaderTitleText {
public:
    bool IsPlayingHeaderVoice() const override { return false; }
    void SetTitleText(const std::string& t, const std::string& voice) override { SetTitleText(t, std::vector<std::string>{voice}); }
    void SetTitleText(const std::string& t, const std::vector<std::string>& voices) override {
        text = t;
        voiceFileNames = voices;
        if (onSet) onSet();
    }
    void SpeechTitleText() override {}
    void StopSpeechTitleText() override { ++speechStops; }
    void StopSpeechTitleText(bool) override { ++speechStops; }
    std::string text;
    int speechStops = 0;
    std::vector<std::string> voiceFileNames;
    // Called each time a title is set, to see what stands on the screen at that moment.
    std::function<void()> onSet;
};

// The whole screen of 19.2 x 10.8 units is the work area, unless the test gives one (x, y its centre).
class Host final : public IWorkMixScene {
public:
    explicit Host(Platform::Camera* camera, Platform::Rect area = {0, 0, 19.2f, 10.8f}) : m_area(camera, [area] { return area; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    void Miss() override { answers.push_back(false); }
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override {
        answers.push_back(true);
        co_return;
    }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override { ++stops; }

    Title title;
    std::vector<bool> answers;
    int stops = 0;

private:
    MyProject::WorkArea m_area;
};

}  // namespace MyProject::DrawCharacterTest
