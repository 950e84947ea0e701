#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

// The one voice a panel or dialog plays at a time, started without waiting for it. A voice still
// loading when it is stopped or replaced, or when its owner has gone or is hidden, is stopped as soon
// as it starts, so a late voice never talks over the next page or a closed dialog. Going out of scope
// stops it.
class OwnedVoice final {
public:
    OwnedVoice() = default;
    ~OwnedVoice() { Stop(); }
    OwnedVoice(const OwnedVoice&) = delete;
    OwnedVoice& operator=(const OwnedVoice&) = delete;

    // Stops the current voice, then plays the file (nothing for a blank name); stillWanted, when given,
    // is asked once more when the voice has started.
    void Play(const Platform::Component* owner, std::string fileName, std::function<bool()> stillWanted = {}, bool isIgnoreTimeScale = true);
    void Stop();
    bool IsPlaying() const { return m_slot->handle != nullptr; }

private:
    struct Slot {
        std::shared_ptr<Sorvel::StoppableAudioHandle> handle;
        uint64_t generation = 0;
    };
    static Platform::Task<void> StartAsync(const Platform::Component* owner, std::string fileName, bool isIgnoreTimeScale, std::shared_ptr<Slot> slot,
                                           uint64_t generation, std::function<bool()> stillWanted);

    // Shared with a start still under way, which may end after this object is gone.
    std::shared_ptr<Slot> m_slot = std::make_shared<Slot>();
};

}  // namespace MyProject
