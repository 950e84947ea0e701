#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CorrectIndices;
class CorrectPlayerBase;
class DraggableNumberCard;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::NumberOrderCoreAnswer {

// A card that snapped onto its slot, under a tap block throughout: the correct sound, the title voice
// stopped, the card fixed with its correct looks and hop, and `index` taken off `remaining`. The last
// one plays endPlayers, waits the correct delay and answers the host.
Platform::Task<> PlaceAsync(Platform::Component* owner, IWorkMixScene& scene, DraggableNumberCard* card, CorrectIndices& remaining, int index,
                            std::vector<CorrectPlayerBase*> endPlayers);

}  // namespace MyProject::NumberOrderCoreAnswer
