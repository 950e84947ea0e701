/*
 * Builds the parts of a number line and plays its intro and its counting. BuildHiddenLine keeps
 * labels and numbers under one index, makes the hidden labels transparent and picks one of them as
 * the question. PlayShownIn takes the finished line, and CountUpAsync takes labels and numbers
 * matched in the same way.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLineLayout {

std::vector<glm::vec2> Positions(int count, float spacing) { return LayoutPositionCalculator::GetPositions(count, glm::vec2(spacing, spacing)); }

void BuildMarks(Platform::SpriteRenderer* tickSource, Platform::SpriteRenderer* underline, int count, float spacing, float underlineOffset) {
    CommonLayoutExtensionMethods::InstantiatesFromSceneObject(tickSource, Positions(count, spacing));
    // One gap fewer than marks: 11 marks 50 apart with an offset of 20 give a width of 520.
    underline->SetSize({spacing * static_cast<float>(count - 1) + underlineOffset, underline->size().y});
}

HiddenLine BuildHiddenLine(int first, Platform::TextMesh* labelSource, float spacing) {
    HiddenLine line;
    line.numbers = NumberLineRows::Numbers(first);
    const std::vector<int> hidden = NumberLineRows::HiddenIndices();
    line.questionIndex = UsedValuesStatic::Get(hidden);
    line.questionNumber = line.numbers.at(static_cast<size_t>(line.questionIndex));
    line.labels = BuildLabels(labelSource, NumberLineRows::kCount, spacing);
    for (size_t i = 0; i < line.labels.size(); ++i) line.labels[i]->SetText(std::to_string(line.numbers[i]));
    // Alpha 0 hides a label but leaves it in its place with its text, ready for a fade-in.
    for (int i : hidden) line.labels.at(static_cast<size_t>(i))->SetAlpha(0);
    line.questionLabel = line.labels.at(static_cast<size_t>(line.questionIndex));
    return line;
}

void PlayShownIn(const HiddenLine& line) {
    // at() throws for a line of fewer than 11 labels.
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<Platform::TextMesh*>{line.labels.at(0), line.labels.at(5), line.labels.at(10)});
}

// Both vectors are taken by reference, so the caller has to keep them alive until the task ends.
Platform::Task<> CountUpAsync(const std::vector<Platform::TextMesh*>& labels, const std::vector<int>& numbers, int questionIndex) {
    const std::vector<int> indices = NumberLineRows::CountUpIndices(questionIndex);
    for (size_t k = 0; k < indices.size(); ++k) {
        const size_t i = static_cast<size_t>(indices[k]);
        TweenFadeInOneShotExtensionMethods::PlayFadeInAllIf(labels.at(i), k > 0);
        // Awaiting each jump makes the labels go one after another.
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(labels.at(i), numbers.at(i));
    }
}

}  // namespace MyProject::NumberLine::NumberLineLayout
