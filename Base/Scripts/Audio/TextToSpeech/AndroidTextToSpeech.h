#pragma once
#include <cstdint>
#include <string>
#include "Base/Scripts/Audio/TextToSpeech/ITextToSpeech.h"

namespace MyProject {

// The speech engine of the running engine (espeak-ng) behind the app's speech contract. Each call
// reaches the engine's speech service; without a running engine it throws to the caller.
class AndroidTextToSpeech final : public ITextToSpeech {
public:
    // The name the native speech class is known by.
    static constexpr const char* PLUGIN_CLASS_NAME = "com.quorvel.pelimarolibrary.TextToSpeech";

    ~AndroidTextToSpeech() override;

    void Ready() override;
    bool IsReady() override;
    bool IsSupportJapanese() override;
    void Speech(const std::string& text, float volume) override;
    void Suspend() override;
    // One receiver at a time, as with the native class: a new registration replaces the last. The
    // message goes to the node while a node of that name still carries it.
    void SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node* node, const std::string& methodName) override;

    const std::string& ReceiverNodeName() const { return m_nodeName; }
    const std::string& ReceiverMethodName() const { return m_methodName; }

private:
    void Unsubscribe();
    uint64_t m_subscription = 0;
    const void* m_subscribedEngine = nullptr;
    std::string m_nodeName, m_methodName;
};

}  // namespace MyProject
