#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CorrectIndices;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

// A tap on a board where one key stands twice and the child taps both: the same-pair core and the
// same-colour, same-shape and same-picture boards answer alike.
namespace MyProject::SamePairAnswer {

struct Board {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    // None on a board that speaks nothing.
    std::shared_ptr<WorkVoicePlayer> player;
    // In board order; each holds a label pop, a correct/incorrect tween and a checkmark.
    std::vector<Platform::Component*> buttons;
    // The places of the doubled key still to find; outlives the routine (the owner holds it).
    CorrectIndices* correctIndices = nullptr;
    // Whether a tap also cuts the voice of an earlier tap before its own starts (else only the title).
    bool stopsVoice = false;
    // Boards without names pop no label.
    bool popsLabel = true;
    // Played and waited out once the last place is found, before the correct delay; none for nothing.
    std::function<Platform::Task<>()> onAllFound;
};

// Under one tap block: the verdict's sound, the label pop (the others' stop), the hop or shake and
// the tapped key's voice (none when voice is empty), waited until it starts. A wrong tap is one miss;
// a right one shows its checkmark, and the one that finds the last place answers the host after that
// voice, the board's reveal and the correct delay. A found place tapped again repeats its feedback and counts nothing.
Platform::Task<> AnswerAsync(Board board, int index, bool isCorrect, std::string voice);

}  // namespace MyProject::SamePairAnswer
