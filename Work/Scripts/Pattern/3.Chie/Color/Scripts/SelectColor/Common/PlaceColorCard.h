#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class CorrectIndices;
class DraggableCardBase;
class IWorkMixScene;
class WorkVoicePlayer;

namespace SelectColor {

// A right drop of the drag works: under one tap block the card stays where it landed, hops and shows
// its checkmark; once no card is left to place (index taken off left), the task ends after the voice
// the pick-up started and the right-answer pause. owner's end cancels the wait.
// A right answer at index taken off left; once none is left, the task ends after the voice playing and
// the right-answer pause (owner's end cancels the wait).
Platform::Task<> TakeRightAnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<WorkVoicePlayer> voicePlayer,
                                      CorrectIndices* left, int index);
Platform::Task<> PlaceColorCardAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<WorkVoicePlayer> voicePlayer,
                                     DraggableCardBase* card, CorrectIndices* left, int index);

}  // namespace SelectColor
}  // namespace MyProject
