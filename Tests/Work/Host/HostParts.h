#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Platform/Core/Component.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"

namespace MyProject::HostTest {

// A scene part's tween: 0.1 s of nothing. Each tween that really ran (not only readied or jumped to its
// end) counts as one play of its node.
class RecordingTween final : public TweenControllerBase {
public:
    // Plays by node name, since the last Reset.
    static std::map<std::string, int> Plays();
    static void Reset();

protected:
    Platform::Tween PlayCore() override;
};

// The header title: what the host asks of it, in order.
class RecordingTitle final : public Platform::Component, public IWorkHeaderTitleText {
public:
    static std::vector<std::string>& Calls();
    bool IsPlayingHeaderVoice() const override { return false; }
    void SetTitleText(const std::string& titleText, const std::string&) override { Calls().push_back("title " + titleText); }
    void SetTitleText(const std::string& titleText, const std::vector<std::string>&) override { Calls().push_back("title " + titleText); }
    void SpeechTitleText() override { Calls().push_back("speak"); }
    void StopSpeechTitleText() override { Calls().push_back("stop with signal"); }
    void StopSpeechTitleText(bool isWithoutSignal) override { Calls().push_back(isWithoutSignal ? "stop" : "stop with signal"); }
};

// The shipped host scene file with recording stand-ins for the shell's parts (star, entrances, exits,
// clear effect, header title), written as a test work folder "Scenes/<scene>WithParts".
class HostWithParts {
public:
    explicit HostWithParts(const std::string& sceneName);
    WorkPlayerSupport::TestWorkContent Content() const;
    std::string SceneFile() const { return "Scenes/" + m_sceneName + "WithParts"; }

private:
    std::string m_sceneName;
    std::shared_ptr<TestSupport::TempFolder> m_folder = std::make_shared<TestSupport::TempFolder>("myproject-host-parts");
};

}  // namespace MyProject::HostTest
