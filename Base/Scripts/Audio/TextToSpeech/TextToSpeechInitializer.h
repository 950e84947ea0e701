#pragma once
#include <cstdint>
#include <functional>
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"

namespace MyProject {

// Starts the speech engine and, once it is ready, relays each finished utterance as OnCompleted.
// Its node keeps a stable name: the finished messages are addressed to it by name.
class TextToSpeechInitializer final : public Platform::Component {
public:
    static uint64_t SubscribeOnCompleted(std::function<void()> handler);
    static void UnsubscribeOnCompleted(uint64_t id);
    static size_t OnCompletedCount();

    // Where the finished message arrives: raises OnCompleted when anyone listens.
    void OnCompletedImpl();
    bool IsInitialized() const { return m_isInitialized; }

protected:
    void Start() override;
    void Update() override;

private:
    bool m_isInitialized = false;
};

}  // namespace MyProject
