#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

// The turned kana of the incorrect cores: drawn seen from behind, turned back as the right answer.
namespace MyProject::CharacterIncorrectTurn {

inline constexpr float kReversedAngle = 180.0f;
inline constexpr float kTurnBackSeconds = 1.0f;

// The first position of the character in the name's characters; -1 when absent.
int FirstIndexOf(const std::vector<std::string>& characters, const std::string& character);
// Turns the text on the target's node back to 0 degrees about the vertical axis, out-cubic.
Platform::Task<> TurnBackAsync(const Platform::Component* text);

}  // namespace MyProject::CharacterIncorrectTurn
