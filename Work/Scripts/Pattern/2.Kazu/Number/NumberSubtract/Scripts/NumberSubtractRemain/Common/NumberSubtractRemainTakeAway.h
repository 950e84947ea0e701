#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

// The explanation the how-many-remain screens open with after a right answer: the sentence read word by
// word while each hops, then the taken pictures shrink away.
namespace MyProject::NumberSubtractRemain::NumberSubtractRemainTakeAway {

struct Sentence {
    Platform::TextBase* leftNumber = nullptr;
    Platform::TextBase* kara = nullptr;
    Platform::TextBase* rightNumber = nullptr;
    Platform::TextBase* toruto = nullptr;
    // The voices of "から" and "とると", the row's.
    std::string karaVoice;
    std::string torutoVoice;
};

// The last rightNumber pictures of the group shrink with the sound, those taken (taken) silently.
Platform::Task<> ReadAndTakeAwayAsync(const Platform::Component* owner, Sentence sentence, std::vector<SpriteButtonWithNumberSimple*> group,
                                      std::vector<SpriteButtonWithNumberSimple*> taken, int leftNumber, int rightNumber);

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemainTakeAway
