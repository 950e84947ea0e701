#pragma once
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

// A dialog's voice, started without waiting for it: the dialog's buttons work at once, and a voice that
// starts only after the dialog has closed is stopped as it starts.
class DialogVoice final {
public:
    DialogVoice(const Platform::Component* owner, std::string voicePath);
    ~DialogVoice() { Stop(); }
    DialogVoice(const DialogVoice&) = delete;
    DialogVoice& operator=(const DialogVoice&) = delete;

    void Stop();

private:
    struct Slot {
        std::shared_ptr<Sorvel::StoppableAudioHandle> handle;
        bool stopped = false;
    };
    static Platform::Task<void> StartAsync(const Platform::Component* owner, std::string voicePath, std::shared_ptr<Slot> slot);
    std::shared_ptr<Slot> m_slot = std::make_shared<Slot>();
};

}  // namespace MyProject
