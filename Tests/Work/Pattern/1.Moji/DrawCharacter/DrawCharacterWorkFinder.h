#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/HandwritingRecognitionResultType.h"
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
// A voiced or half-voiced kana's plain kana, else the kana itself.
std::string PlainKana(const std::string& kana);
// A character the task takes as wrong: another of the samples shown beside the canvas, else a
// drawing far from the asked kana.
std::string WrongCharacter(Platform::Node* task);
// How the recogniser, judging against the patterns of `candidates` as the canvas loads them, takes the
// reference strokes of `shape` when `asked` is asked; NONE when the stroke data lacks the shape.
HandwritingRecognitionResultType Judge(const std::string& asked, const std::vector<std::string>& candidates, const std::string& shape);
// The same for the strokes as Write draws them, in the middle of the sheet: the recogniser weighs
// where they stand too.
HandwritingRecognitionResultType JudgeAsWritten(const std::string& asked, const std::vector<std::string>& candidates, const std::string& shape);
// Of `shapes`, then a few shapes far from any kana, the first whose reference strokes the recogniser,
// judging against the patterns of `candidates` as the canvas loads them, takes for no writing of
// `asked` at all (neither right nor in a wrong order nor mirrored); empty when none is.
std::string NoWritingOf(const std::string& asked, const std::vector<std::string>& candidates, const std::vector<std::string>& shapes = {});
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
