#pragma once
// What a length work's counting run left on screen: the numbers shown under the task's "Counting" node, left
// to right by where they stand, the arrows beside them, and where each unit of the ruler has its centre.
#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace MyProject::CountedUnits {

// The world x of each shown number; arrows (when given) counts the other shown pieces.
inline std::vector<float> NumberXs(Platform::Node* task, int* arrows = nullptr) {
    Platform::Node* counting = task->Find("Counting");
    std::vector<float> xs;
    for (int k = 0; counting && k < counting->ChildCount(); ++k) {
        Platform::Node* child = counting->GetChild(k);
        if (!child->ActiveSelf()) continue;
        if (child->GetComponent<CorrectNumberEffect>()) xs.push_back(child->Position().x);
        else if (arrows) ++*arrows;
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The world x of the centre of unit k (between marks k - 1 and k) of the task's ruler.
inline float UnitCentre(Platform::Node* task, int k) {
    auto* ruler = task->Find("Canvas/Ruler")->GetComponent<NumberLength::NumberLengthTable>();
    const auto& marks = ruler->ScaleLayoutPositions();
    return ruler->GetNode()->TransformPoint({(marks[static_cast<size_t>(k - 1)].x + marks[static_cast<size_t>(k)].x) / 2, 0, 0}).x;
}

}  // namespace MyProject::CountedUnits
