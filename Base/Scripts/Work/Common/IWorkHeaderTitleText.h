#pragma once
#include <string>
#include <vector>

namespace MyProject {

// The header title as a host hands it to its work controller.
class IWorkHeaderTitleText {
public:
    virtual ~IWorkHeaderTitleText() = default;
    // While the speaker animation runs (the voice itself is not asked).
    virtual bool IsPlayingHeaderVoice() const = 0;
    virtual void SetTitleText(const std::string& titleText, const std::string& voiceFileName) = 0;
    virtual void SetTitleText(const std::string& titleText, const std::vector<std::string>& voiceFileNames) = 0;
    // Sends StopWorkVoiceSignal, then speaks the stored voices.
    virtual void SpeechTitleText() = 0;
    // Stops the title voice without sending StopWorkVoiceSignal.
    virtual void StopSpeechTitleText() = 0;
    virtual void StopSpeechTitleText(bool isWithoutSignal) = 0;
};

}  // namespace MyProject
