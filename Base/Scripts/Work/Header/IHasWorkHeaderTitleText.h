#pragma once
#include <string>
#include <vector>

namespace MyProject {

class WorkHeaderTitleText;

// A scene that shows a header title (the common work scene, the comprehension test).
class IHasWorkHeaderTitleText {
public:
    virtual ~IHasWorkHeaderTitleText() = default;
    virtual MyProject::WorkHeaderTitleText& WorkHeaderTitleText() = 0;
};

// The title operations reached through the scene that holds the title.
namespace IHasWorkHeaderTitleTextExtensionMethods {
bool IsPlayingHeaderVoice(IHasWorkHeaderTitleText& self);
void SetTitleText(IHasWorkHeaderTitleText& self, const std::string& titleText, const std::string& voiceFileName);
void SetTitleText(IHasWorkHeaderTitleText& self, const std::string& titleText, const std::vector<std::string>& voiceFileNames);
void SpeechTitleText(IHasWorkHeaderTitleText& self);
void StopSpeechTitleText(IHasWorkHeaderTitleText& self);
void StopSpeechTitleText(IHasWorkHeaderTitleText& self, bool isWithoutSignal);
}  // namespace IHasWorkHeaderTitleTextExtensionMethods

}  // namespace MyProject
