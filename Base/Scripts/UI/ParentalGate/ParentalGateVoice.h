#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject::ParentalGateVoice {

// "Show this to a grown-up", asked of the child when a gate opens.
inline constexpr const char* VOICE_FILE_NAME = "other/otona_no_hito_ni_mitemorattene.ogg";

// Starts the voice with the gate as owner, at full volume and on unscaled time; ends once it plays.
Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayAsync(const Platform::Component* gate);

}  // namespace MyProject::ParentalGateVoice
