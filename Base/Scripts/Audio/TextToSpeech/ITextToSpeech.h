#pragma once
#include <functional>
#include <string>

namespace Platform {
class Node;
}

namespace MyProject {

// The device's speech engine as the app uses it.
class ITextToSpeech {
public:
    virtual ~ITextToSpeech() = default;
    // Starts the speech engine; it becomes ready some time later.
    virtual void Ready() = 0;
    virtual bool IsReady() = 0;
    virtual bool IsSupportJapanese() = 0;
    // Starts speaking the text at volume 0..1.
    virtual void Speech(const std::string& text, float volume) = 0;
    // Stops the current utterance.
    virtual void Suspend() = 0;
    // From then on each finished utterance reaches the named method of the node of that name.
    virtual void SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node* node, const std::string& methodName) = 0;
};

}  // namespace MyProject
