#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class ClickableCharacterText;
class IHasVoiceFileName;
class IWorkMixScene;
class IWorkVoicePlayer;
}

// A word hidden in one whole or partial line of a square grid of characters, found by tapping its
// characters in order: the kana name find and the kanji word find share it.
namespace MyProject::WordGrid {

struct Placement {
    bool isVertical = false;
    // The cells row by row, size to a row.
    std::vector<std::string> cells;
    // The word's cells, in word order.
    std::vector<int> targets;
};

// The word top to bottom or left to right (at random) from a random cell it fits from, every other
// cell a filler drawn at a distinct random place of fillers. ArgumentException for a word longer than
// size, or fewer fillers than cells.
Placement Place(const std::vector<std::string>& word, int size, const std::vector<std::string>& fillers);

// A tap on cell `tapped` when `found` characters of the word are found: one found before, the next
// one (only that very cell, not one holding the same character), or wrong.
enum class Tap { Found, Next, Wrong };
Tap Judge(const std::vector<int>& targets, size_t found, int tapped);

// The word found: every button not of the word shrinks away and every button fades out its part.
void VanishOthers(const std::vector<ClickableCharacterText*>& buttons, const std::vector<int>& targets);
// The word's buttons slide onto the grid's middle line through their mean, spaced rate times as far
// apart, over seconds (out-cubic, tied to link's life, not awaited). Their tweens stop first.
void CloseUp(const std::vector<ClickableCharacterText*>& word, bool isVertical, float rate, float seconds, Platform::Node* link);

// The word's progress line: the found characters, the aqua circle at the next, plain circles after.
std::string Progress(const std::vector<std::string>& characters, size_t found);

// A tap on cell `tapped` of the grid, found characters of the word found: a found cell only hops; any
// other the right or wrong sound with the button's hop or shake, a wrong one a miss on the scene. The
// next cell turns red, progress (the word's text) pops the character at that place and found grows by
// one; only then true.
bool TakeTap(IWorkMixScene* scene, ClickableCharacterText* button, const std::vector<int>& targets, size_t& found, int tapped,
             const Platform::Component* progress);

// The word found: the others vanish and progress turns red; after the correct delay the word's
// buttons close up (their plates stay where they stood), then hop one by one over voice read with
// progress's characters, hop together, and the correct delay passes; the task may answer then.
Platform::Task<> CloseFoundAsync(const Platform::Component* owner, const std::vector<ClickableCharacterText*>& buttons, const std::vector<int>& targets,
                                 bool isVertical, float rate, float seconds, const Platform::Component* progress, IWorkVoicePlayer* player,
                                 const IHasVoiceFileName& voice);

}  // namespace MyProject::WordGrid
