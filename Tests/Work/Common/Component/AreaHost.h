#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Core/RectTransform.h"

namespace WidgetTest {

// A host with a fixed work area (centre and size) and no header; a test may give it an input
// module to say when the finger is over the header.
class AreaHost final : public MyProject::IWorkMixScene {
public:
    explicit AreaHost(Platform::Rect area, Platform::Camera* camera = nullptr) : m_area(camera, [area] { return area; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return inputModule; }
    MyProject::IWorkHeaderTitleText& WorkHeaderTitleText() override { return m_title; }
    void Miss() override {}
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override { co_return; }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override {}

    MyProject::WorkInputModule* inputModule = nullptr;

private:
    class SilentTitle final : public MyProject::IWorkHeaderTitleText {
    public:
        bool IsPlayingHeaderVoice() const override { return false; }
        void SetTitleText(const std::string&, const std::string&) override {}
        void SetTitleText(const std::string&, const std::vector<std::string>&) override {}
        void SpeechTitleText() override {}
        void StopSpeechTitleText() override {}
        void StopSpeechTitleText(bool) override {}
    };
    SilentTitle m_title;
    MyProject::WorkArea m_area;
};

}  // namespace WidgetTest
