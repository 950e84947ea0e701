#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {
class IHasVoiceFileName;
class TweenCheckmark;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SortPuzzle {

class NumberCard;

// The close of a solved picture puzzle row (row: its cards left to right): the correct sound, the
// picture's hop, the cards' and arrows' close and the checkmark; after the correct delay the cards
// stop gliding and move to the solved places of solvedSpacing, hop one after another while voice is
// read, and the picture hops again; ends after a second correct delay, when the task may answer.
Platform::Task<> CloseSolvedAsync(const Platform::Component* owner, const std::vector<NumberCard*>& row, const std::vector<Platform::SpriteRenderer*>& arrows,
                                  Platform::SpriteRenderer* picture, TweenCheckmark* checkmark, WorkVoicePlayer* player, float solvedSpacing,
                                  const IHasVoiceFileName& voice);

}  // namespace MyProject::SortPuzzle
