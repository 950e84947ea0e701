#pragma once
#include <vector>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

// Every line of the number line works: count places on one centred row, a label over a tick mark at
// each, one underline under the marks.
namespace MyProject::NumberLine::NumberLineLayout {

std::vector<glm::vec2> Positions(int count, float spacing);
// The tick copies at the places and the underline drawn over them all, with offset more width.
void BuildMarks(Platform::SpriteRenderer* tickSource, Platform::SpriteRenderer* underline, int count, float spacing, float underlineOffset);

// The label copies, label i at place i.
template <class TLabel>
std::vector<TLabel*> BuildLabels(TLabel* labelSource, int count, float spacing) {
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(labelSource, Positions(count, spacing));
}

// A line from first showing only its ends and middle, one hidden place drawn as the question by the
// scene-wide no-repeat picker. The hidden labels keep their numbers at alpha 0.
struct HiddenLine {
    std::vector<int> numbers;
    std::vector<Platform::TextMesh*> labels;
    int questionIndex = 0;
    int questionNumber = 0;
    Platform::TextMesh* questionLabel = nullptr;
};
HiddenLine BuildHiddenLine(int first, Platform::TextMesh* labelSource, float spacing);
// The entrance of the three shown places.
void PlayShownIn(const HiddenLine& line);

// The count up to a hidden question (NumberLineRows::CountUpIndices): each label after the first fades
// in, and each hops while its number is read, the next one 0.125 s after the voice. The caller keeps
// both lists alive until it ends.
Platform::Task<> CountUpAsync(const std::vector<Platform::TextMesh*>& labels, const std::vector<int>& numbers, int questionIndex);

}  // namespace MyProject::NumberLine::NumberLineLayout
