#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Camera;
class Node;
class SpriteRenderer;
}  // namespace Platform

// How the work player writes on the handwriting works: the reference strokes of a character (the
// stroke data the recogniser's patterns are made from) drawn on the task's canvas, then complete.
namespace MyProject::DrawCharacterWorks {

// The character the task's canvas asks for: its model text.
std::string AskedCharacter(Platform::Node* task);
// A character the task takes as wrong: another of the samples shown beside the canvas, else a
// drawing far from the asked kana.
std::string WrongCharacter(Platform::Node* task);
// The character's reference strokes in screen points over the task's sheet (several characters, as
// the digits of a number, side by side); empty when the stroke data lacks one or the task has no canvas.
std::vector<std::vector<glm::vec2>> StrokesOnSheet(Platform::Node* task, const std::string& text);
// The same over any sheet seen by that camera.
std::vector<std::vector<glm::vec2>> StrokesOnSheet(const Platform::SpriteRenderer* sheet, const Platform::Camera* camera, const std::string& text);
// Writes the character and taps complete; false when it cannot be written there.
bool Write(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& character);

// The wrong answer writes WrongCharacter, which the canvas takes as a retry over the model.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::DrawCharacterWorks
