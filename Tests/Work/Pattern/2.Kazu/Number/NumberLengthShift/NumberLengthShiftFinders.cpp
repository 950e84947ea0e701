// How the work player answers the shiftable-length works, from the live nodes: it drags the ribbon's ends,
// one after the other, to the sample's marks or to a stretch of the named length.
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLengthShift/NumberLengthShiftFinders.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/RangeSlider.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLength/NumberLengthFinders.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"

namespace MyProject::NumberLengthShiftFinders {

namespace {
Platform::RangeSlider* SliderAt(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    return node ? node->GetComponent<Platform::RangeSlider>() : nullptr;
}

// Where a value of the ribbon lies, on the screen.
glm::vec2 ScreenAt(Platform::RangeSlider* ribbon, float value, const Platform::Camera& camera) {
    const Platform::Rect r = ribbon->GetNode()->Rect()->rect();
    const float x = r.x + r.width * (value - ribbon->lowerLimit()) / (ribbon->upperLimit() - ribbon->lowerLimit());
    return glm::vec2(camera.WorldToScreenPoint(ribbon->GetNode()->TransformPoint({x, 0.0f, 0.0f})));
}

// A finger takes one end of the ribbon to that value and lets go; the snapping and the wait follow.
void DragEnd(WorkPlayerSupport::WorkPlayer& player, Platform::RangeSlider* ribbon, bool upper, float value, const Platform::Camera& camera) {
    const float from = upper ? ribbon->upperValue() : ribbon->lowerValue();
    if (from == value) return;
    const glm::vec2 a = ScreenAt(ribbon, from, camera), b = ScreenAt(ribbon, value, camera);
    std::vector<glm::vec2> stroke;
    for (int k = 0; k <= 10; ++k) stroke.push_back(a + (b - a) * (static_cast<float>(k) / 10.0f));
    player.DrawStrokes({stroke});
    player.Step(5);
}

// The ribbon's ends to marks start and end (in ruler units), moved in the order that keeps them apart.
void DragTo(WorkPlayerSupport::WorkPlayer& player, Platform::RangeSlider* ribbon, int units, int start, int end, const Platform::Camera& camera) {
    const float rate = ribbon->upperLimit() / static_cast<float>(units);
    const bool upperFirst = start * rate > ribbon->lowerValue();
    for (bool upper : {upperFirst, !upperFirst}) DragEnd(player, ribbon, upper, (upper ? end : start) * rate, camera);
}

// The staggered ribbons, top first, and their lengths in ruler units.
std::vector<std::pair<Platform::Node*, int>> Ribbons(Platform::Node* task) {
    std::vector<std::pair<Platform::Node*, int>> out;
    Platform::Node* column = task->Find("Canvas/Ribbons");
    for (int k = 0; column && k < column->ChildCount(); ++k)
        if (Platform::Node* child = column->GetChild(k); child->ActiveSelf())
            if (auto* slider = child->GetComponent<Platform::RangeSlider>())
                out.emplace_back(child, static_cast<int>(slider->upperValue() - slider->lowerValue()));
    return out;
}
}  // namespace

WorkPlayerSupport::AnswerFinder TapLongestRibbon() { return NumberLengthFinders::TapRibbon(&Ribbons, true); }
WorkPlayerSupport::AnswerFinder TapNamedRibbon() { return NumberLengthFinders::TapRibbon(&Ribbons, false); }
WorkPlayerSupport::AnswerFinder TapDifference() { return NumberLengthFinders::TapDifference(&Ribbons); }

// The named stretch starts where the ribbon does, or ends at the ruler's end.
WorkPlayerSupport::AnswerFinder DragBothEnds() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const Platform::Camera* camera = Platform::Camera::main();
        Platform::RangeSlider* ribbon = task ? SliderAt(task, "Canvas/Main") : nullptr;
        Platform::Node* rulerNode = task ? task->Find("Canvas/Ruler") : nullptr;
        auto* ruler = rulerNode ? rulerNode->GetComponent<NumberLength::NumberLengthTable>() : nullptr;
        if (!camera || !ribbon || !ruler) return false;
        const int units = ruler->ScaleCount() - 1;
        const float rate = ribbon->upperLimit() / static_cast<float>(units);
        if (Platform::RangeSlider* sample = SliderAt(task, "Canvas/Sample")) {
            const int start = static_cast<int>(sample->lowerValue()), end = static_cast<int>(sample->upperValue());
            if (isRight) DragTo(player, ribbon, units, start, end, *camera);
            else DragEnd(player, ribbon, true, std::max(end * rate, ribbon->lowerValue() + rate), *camera);
            return true;
        }
        const int asked = NumberLengthFinders::NamedLength();
        if (asked < 1) return false;
        const int length = isRight ? asked : asked + 1 <= units ? asked + 1 : asked - 1;
        const int start = std::min(static_cast<int>(ribbon->lowerValue() / rate), units - length);
        DragTo(player, ribbon, units, start, start + length, *camera);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::NumberLengthShiftFinders

namespace MyProject {
namespace {
WorkAnswer ByVariant(const PlayedTemplate& played) {
    using namespace NumberLengthShiftFinders;
    return ByTemplateEnding(played, {{"NumberLengthShift1", {&DragBothEnds, WorkResult::AllCorrect}},
                                     {"NumberLengthShift3", {&DragBothEnds, WorkResult::AllCorrect}},
                                     {"NumberLengthShift2", {&TapLongestRibbon}},
                                     {"NumberLengthShift4", {&TapNamedRibbon}},
                                     {"NumberLengthShift5", {&TapDifference}}});
}
const AnswerRegistration registrations[]{{"NumberLengthShiftController", &ByVariant}};
}  // namespace
}  // namespace MyProject
