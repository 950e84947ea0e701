#pragma once
#include <string>
#include <vector>

namespace MyProject {

class IWorkMixScene;

// The header title and input of a host, as nearly every controller uses them.
class IWorkMixSceneExtensionMethods final {
public:
    IWorkMixSceneExtensionMethods() = delete;

    static bool IsPointerOverNode(IWorkMixScene& self);
    static bool IsPlayingHeaderVoice(IWorkMixScene& self);
    static void SetTitleText(IWorkMixScene& self, const std::string& titleText, const std::string& voiceFileName);
    static void SetTitleText(IWorkMixScene& self, const std::string& titleText, const std::vector<std::string>& voiceFileNames);
    // The header sends StopWorkVoiceSignal first.
    static void SpeechTitleText(IWorkMixScene& self);
    // Without StopWorkVoiceSignal.
    static void StopSpeechTitleText(IWorkMixScene& self);
    static void StopSpeechTitleText(IWorkMixScene& self, bool isWithoutSignal);
};

}  // namespace MyProject
