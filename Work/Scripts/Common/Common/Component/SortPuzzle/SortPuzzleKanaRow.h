#pragma once
#include <functional>
#include <string>
#include <vector>
#include <glm/vec3.hpp>

namespace Platform {
class SpriteRenderer;
struct Color;
}  // namespace Platform

namespace MyProject {
class DragTutorial;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SortPuzzle {

class NumberCard;

// A word's kana row, scrambled by order (as NumberCard::CloneScrambled, which gave startPlace): card k
// carries character k in colour k; a card picked up stops the hint and speaks its kana, a held card
// makes the others make way, and every release runs onReleased. The cards play in with sound, the
// arrows without, and when isHintTask the hint runs from the leftmost card out of place to the card on
// its place. cards and places are held by reference: the caller's members, alive for the task.
void SetupKanaRow(const std::vector<NumberCard*>& cards, const std::vector<std::string>& characters, const std::vector<int>& startPlace,
                  const std::vector<int>& order, const std::vector<glm::vec3>& places, const std::vector<Platform::Color>& colors,
                  const std::vector<Platform::SpriteRenderer*>& arrows, WorkVoicePlayer* player, DragTutorial* hint, bool isHintTask,
                  std::function<void()> onReleased);

// Whether the cards, read left to right (row), spell word, card k carrying character k; equal
// characters stand for each other.
bool Spells(const std::vector<std::string>& word, const std::vector<NumberCard*>& cards, const std::vector<NumberCard*>& row);

}  // namespace MyProject::SortPuzzle
