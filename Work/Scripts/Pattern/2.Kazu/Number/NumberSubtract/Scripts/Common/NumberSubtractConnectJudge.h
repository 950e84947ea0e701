#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class DragConnectComponentLine;
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
class WorkVoicePlayer;
namespace Particle3 {
class IPanel;
}
}  // namespace MyProject

// The judging of a finished line of the connect screens, under a tap block the caller holds: the title
// stops, the verdict sounds, both panels (and the pictures given) hop or shake and the end panel's voice
// plays; a wrong line is one miss, a right one lights both panels and keeps the line. Whether it was
// right; false too when the owner went away meanwhile.
namespace MyProject::NumberSubtractConnectJudge {

Platform::Task<bool> JudgeAsync(Platform::Component* owner, IWorkMixScene* scene, WorkVoicePlayer& voicePlayer, Particle3::IPanel* start,
                                Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect,
                                std::vector<SpriteButtonWithNumberSimple*> pictures = {});

}  // namespace MyProject::NumberSubtractConnectJudge
