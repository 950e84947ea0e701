#pragma once
#include <functional>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CorrectIndices;
class DraggableSpriteCard;
class IWorkMixScene;
class TweenCheckmark;
class TweenSpriteCorrect;
}  // namespace MyProject

// The right drop of a picture puzzle's piece, shared by the kana table picture, the kana fit puzzle and the fit works.
namespace MyProject::PieceAnswer {

// Holds a tap block throughout: stops the title voice, freezes the card and fades its first fade-out
// part, and takes the place off `remaining`. With places left only the placing sound plays. The last one
// plays the correct sound and the checkmark, waits, runs onFinished (the character's voice, say), moves
// the placed pieces under the hop node so the picture hops as one, awaits afterHop (the picture's name
// read out to its end, say), waits again and answers the host.
Platform::Task<> PlaceAsync(Platform::Component* owner, IWorkMixScene* scene, DraggableSpriteCard* card, CorrectIndices* remaining, int place,
                            TweenCheckmark* checkmark, TweenSpriteCorrect* hop, std::vector<DraggableSpriteCard*> placed,
                            std::function<void()> onFinished, std::function<Platform::Task<>()> afterHop = {});

}  // namespace MyProject::PieceAnswer
