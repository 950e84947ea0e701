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

// The one voice a setup panel plays at a time. A voice still loading when it is stopped or replaced,
// or when its panel is hidden, is stopped as soon as it starts, so a late voice never talks over the
// next page or a closed panel.
class PanelVoice final {
public:
    // Stops the current voice, then plays the file (nothing for a blank name) on unscaled time;
    // stillWanted, when given, is asked once more when the voice has started.
    void Play(Platform::Component* panel, std::string fileName, std::function<bool()> stillWanted = {});
    void Stop();
    bool IsPlaying() const { return m_handle != nullptr; }

private:
    Platform::Task<void> StartAsync(Platform::Component* panel, std::string fileName, uint64_t generation, std::function<bool()> stillWanted);

    std::shared_ptr<Sorvel::StoppableAudioHandle> m_handle;
    uint64_t m_generation = 0;
};

}  // namespace MyProject
