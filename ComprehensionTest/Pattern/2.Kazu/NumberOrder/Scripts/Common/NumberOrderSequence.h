#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberOrder {

// A sequence on screen: its number labels five a row and the arrows between them.
template <class Label, class Arrow>
struct Sequence {
    std::vector<Label*> labels;
    std::vector<Arrow*> arrows;
};

// An arrow grid of six columns on the numbers' grid of five puts an arrow before, between and after the numbers
// of each row; the first and the last lead nowhere and are hidden, so an arrow leads across a line break too.
template <class Label, class Arrow>
Sequence<Label, Arrow> LayOutSequence(Label* labelSource, Arrow* arrowSource, int count, glm::vec2 spacing) {
    if (!labelSource || !arrowSource) throw Platform::NullReferenceException("the sequence has no number or arrow template");
    constexpr int kColumns = 5;
    Sequence<Label, Arrow> out;
    out.labels = CloneExtensionMethods::Clone(labelSource, count, kColumns, spacing);
    out.arrows = CloneExtensionMethods::Clone(arrowSource, count + count / kColumns, kColumns + 1, spacing);
    if (!out.arrows.empty()) {
        out.arrows.front()->GetNode()->SetActive(false);
        out.arrows.back()->GetNode()->SetActive(false);
    }
    return out;
}

// Each label shows its number of the sequence.
template <class Label>
void ShowNumbers(const std::vector<Label*>& labels, const std::vector<int>& numbers) {
    for (size_t i = 0; i < labels.size() && i < numbers.size(); ++i) labels[i]->SetText(std::to_string(numbers[i]));
}

}  // namespace MyProject::NumberOrder
