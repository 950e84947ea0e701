#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordSources.h"

namespace Platform {
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class DraggableTextCard;
class SentenceDropComponent;
}  // namespace MyProject

// Where the drag-the-word screen puts its pictures, sentence lines and blanks.
namespace MyProject::DragWord {

struct LinePlace {
    float x = 0.0f;  // the centre of the line
    float y = 0.0f;
};

// By sentence and line. Two sentences of two pictures stand each under its picture; otherwise every
// line is one row lower than the one before, from top down.
std::vector<std::vector<LinePlace>> LinePlaces(const Task& task, const std::vector<float>& pictureXs, float top, float lineSpacing);

// One picture where the template has it; two side by side, spacing apart and smaller by pairScale.
void PlacePictures(const std::vector<Platform::SpriteRenderer*>& pictures, glm::vec3 home, float spacing, float pairScale);

// texts[s] holds sentence s's texts in reading order over its lines. A line that would reach past
// halfWidth from the middle moves inward (a long sentence under a side picture). With alignLines, the
// first line of a two-line sentence moves sideways so that its first word starts where the second
// line's does.
void LayOutSentences(const Task& task, const std::vector<std::vector<Platform::TextMesh*>>& texts, const std::vector<Platform::SpriteRenderer*>& pictures,
                     glm::vec3 home, float textGap, float lineSpacing, float halfWidth, bool alignLines);

// The cards one above the other, gap apart between plates, the lowest on local (0, 0); each card's
// new place is its home.
void StackCards(const std::vector<DraggableTextCard*>& cards, float gap);

// A placeholder keeps its width in the row but is not seen: the slot's frame stands in its place.
void HideText(Platform::TextMesh* text);

// The slot over the placeholder, as wide as it plus the slot's margin, its frame too.
void FitSlot(SentenceDropComponent* slot, Platform::TextMesh* placeholder);

}  // namespace MyProject::DragWord
