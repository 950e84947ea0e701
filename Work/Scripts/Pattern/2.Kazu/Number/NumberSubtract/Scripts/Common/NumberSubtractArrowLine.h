#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class DragTutorial;
class DraggableArrow;
class IWorkMixScene;
class NumberLineAddition1;
}  // namespace MyProject

// The arrow the child slides along a fixed line of numerals to the number right smaller than left: every
// place it reaches hops with a short sound, the release is judged (any other place, left's own included,
// is a miss), and the right one marks the result and hops back from left to it. The line's numeral i
// shows startNumber + i * step, and the arrow's places stand over the numerals one to one.
namespace MyProject::NumberSubtractArrowLine {

struct Line {
    const Platform::Component* core = nullptr;
    NumberLineAddition1* numberLine = nullptr;
    DraggableArrow* arrow = nullptr;
    DragTutorial* tutorial = nullptr;
    int step = 1;              // 10 for a line of round tens
    float hopSeconds = 0.25f;  // between the hops back from left
};

struct Drag {
    Sorvel::Selectable<int> selectedIndex{0};
    int startNumber = 0;
    int step = 1;
    float hopSeconds = 0.25f;
    int resultNumber = 0;
    IWorkMixScene* scene = nullptr;
};

// Labels the line from startNumber, marks left red, puts the arrow over left and arms the hand hint from
// left to the result when showTutorial. The caller keeps the returned drag for the task: the release
// reaches it only while it lives. Left and the result must have numerals: the caller checks.
std::shared_ptr<Drag> Setup(const Line& line, int startNumber, int leftNumber, int resultNumber, IWorkMixScene* scene, bool showTutorial);

}  // namespace MyProject::NumberSubtractArrowLine
