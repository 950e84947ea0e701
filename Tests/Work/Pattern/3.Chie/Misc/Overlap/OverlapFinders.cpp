// The overlap works answered as a child sees them: the union of the two sample grids painted square by
// square, and the button whose stack shows the sample's shapes in the sample's order.
#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/ShapeSpriteRenderers.h"

namespace MyProject::OverlapFinders {
namespace {

// Square i of a sample grid shows its fill.
std::vector<bool> Filled(Platform::Node* sampleParent) {
    return sampleParent ? WisdomDrawSquareFinders::SampleShape(sampleParent) : std::vector<bool>{};
}

// Whether square i belongs to the shape the two samples make laid on each other.
std::vector<bool> Union(Platform::Node* task) {
    std::vector<bool> left = Filled(task->Find("Samples/Left")), right = Filled(task->Find("Samples/Right"));
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) left[i] = left[i] || right[i];
    return left;
}

// The pictures a shape row shows, in slot order.
std::vector<const Platform::Sprite*> Shown(const OverlapShape::OverlapShape1::ShapeSpriteRenderers* row) {
    std::vector<const Platform::Sprite*> out;
    for (const auto& slot : row->Slots())
        if (slot.Get() && slot.Get()->GetNode()->ActiveSelf()) out.push_back(slot.Get()->sprite().get());
    return out;
}

}  // namespace

// Right paints every square of the union and clears the rest; wrong paints one square outside it,
// which is no miss.
WorkPlayerSupport::AnswerFinder PaintUnion() { return WisdomDrawSquareFinders::PaintShape(&Union); }

WorkPlayerSupport::AnswerFinder StackInOrder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        Platform::Node* sampleNode = task->Find("Sample/Row");
        const auto* sample = sampleNode ? sampleNode->GetComponent<OverlapShape::OverlapShape1::ShapeSpriteRenderers>() : nullptr;
        if (!sample) return std::vector<Platform::Node*>{};
        const auto order = Shown(sample);
        for (const char* name : {"Buttons/Button0", "Buttons/Button1"}) {
            Platform::Node* button = task->Find(name);
            Platform::Node* shapes = button ? button->Find("Shapes") : nullptr;
            const auto* row = shapes ? shapes->GetComponent<OverlapShape::OverlapShape1::ShapeSpriteRenderers>() : nullptr;
            if (row && (Shown(row) == order) == right) return std::vector<Platform::Node*>{button};
        }
        return std::vector<Platform::Node*>{};
    });
}

}  // namespace MyProject::OverlapFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"OverlapGrid1Controller", {&OverlapFinders::PaintUnion, WorkResult::AllCorrect}},
    {"OverlapShape1Controller", {&OverlapFinders::StackInOrder}},
};
}  // namespace
}  // namespace MyProject
