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

// The explanation a subtraction with pictures gives after a right answer: the sentence read word by word
// while each word hops, the taken pictures shrinking away, and the count of those left.
namespace MyProject::NumberSubtractRemainTakeAway {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

struct Sentence {
    Platform::TextBase* leftNumber = nullptr;
    Platform::TextBase* kara = nullptr;
    Platform::TextBase* rightNumber = nullptr;
    Platform::TextBase* toruto = nullptr;
    // The voices of "から" and "とると", the row's.
    std::string karaVoice;
    std::string torutoVoice;
};

// Each text hops in turn with its voice (the numbers' own voices), each awaited.
Platform::Task<> ReadSentenceAsync(Sentence sentence, int leftNumber, int rightNumber);

// The last `count` pictures of group shrink from the end, one step apart with a sound each, and every
// picture of taken shrinks alongside silently (taken may be empty). A fastNumber above 10 takes the
// shorter step. ArgumentOutOfRangeException when count exceeds the group.
Platform::Task<> TakeAwayAsync(const Platform::Component* owner, Pictures group, Pictures taken, int count, int fastNumber = -1);

// The first `remain` pictures of group count up from 1 with a sound each and the total is spoken (0 when
// none is left); above 10 the count runs faster.
Platform::Task<> CountRemainAsync(const Platform::Component* owner, const Pictures& group, int remain, bool isSkipVoice = false);

// The sentence, then the take-away of rightNumber pictures.
Platform::Task<> ReadAndTakeAwayAsync(const Platform::Component* owner, Sentence sentence, Pictures group, Pictures taken, int leftNumber,
                                      int rightNumber, int fastNumber = -1);

}  // namespace MyProject::NumberSubtractRemainTakeAway
