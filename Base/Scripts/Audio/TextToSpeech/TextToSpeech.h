#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Platform {
class Node;
}

namespace MyProject {

class ITextToSpeech;

// The one door to speech for the rest of the app: forwards to the speech engine and speaks at the
// volume the shell installs.
class TextToSpeech final {
public:
    TextToSpeech() = delete;

    static void Ready();
    static bool IsReady();
    static bool IsSupportJapanese();
    // At OnGetVolume's volume when one is installed, else 1.
    static void Speech(const std::string& text);
    static void Suspend();
    static void SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node* node, const std::string& methodName);

    static const std::function<float()>& OnGetVolume();
    static void SetOnGetVolume(std::function<float()> onGetVolume);

    // The implementation in use (made on first use); tests put a stand-in in its place.
    static ITextToSpeech& TEXT_TO_SPEECH();
    static void SetImplementationForTests(std::shared_ptr<ITextToSpeech> implementation);
};

}  // namespace MyProject
