// How the work player answers the overlap works, from the screen: the pile's pictures are told apart by
// the sprite each draws and their layer by its sorting order; a shape card by the shape picture it shows.
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectOverlap/SelectOverlapFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Scripts/SelectOverlap1/SelectOverlap1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Scripts/SelectOverlap2/SelectOverlap2Controller.h"

namespace MyProject::SelectOverlapFinders {

namespace {
const Platform::Sprite* Shown(Platform::Node* node) {
    auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

// The shown children of parent, the hidden models left out.
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* parentPath) {
    std::vector<Platform::Node*> out;
    Platform::Node* parent = task ? task->Find(parentPath) : nullptr;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveInHierarchy()) out.push_back(child);
    return out;
}

// The shape of the picture a card shows, by the picture's name.
ShapeType ShapeShown(Platform::Node* card) {
    const Platform::Sprite* sprite = Shown(card->Find("Sprite"));
    if (!sprite) return ShapeType::NONE;
    for (const ShapeSpriteMaster& s : ShapeSpriteMasterTable::All())
        if (s.SpriteFileName() == sprite->Name()) return s.GetShapeType();
    return ShapeType::NONE;
}
}  // namespace

Platform::Node* PileButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SelectOverlap1::SelectOverlap1Controller>() : nullptr;
    if (!work) return nullptr;
    const Platform::Sprite* asked = nullptr;
    for (Platform::Node* picture : Shown(task, "Pile"))
        if (auto* r = picture->GetComponent<Platform::SpriteRenderer>(); r && picture->Name() != "Plate" && r->sortingOrder() == work->CorrectSortingOrder())
            asked = r->sprite().get();
    if (!asked) return nullptr;
    for (Platform::Node* button : Shown(task, "Choices"))
        if ((Shown(button->Find("ScaleBase/Picture")) == asked) == isRight) return button;
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapPile() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return PileButton(task, true); };
    finder.wrong = [](Platform::Node* task) { return PileButton(task, false); };
    return finder;
}

WorkPlayerSupport::Moves StackMoves(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SelectOverlap2::SelectOverlap2Controller>() : nullptr;
    Platform::Node* place = task ? task->Find("Pile/Place") : nullptr;
    if (!work || !place) return {};
    const std::vector<Platform::Node*> cards = Shown(task, "Cards");
    auto cardOf = [&](ShapeType shape) -> Platform::Node* {
        for (Platform::Node* card : cards)
            if (ShapeShown(card) == shape) return card->Find("Sprite");
        return nullptr;
    };
    const std::vector<ShapeType>& order = work->ShapeTypes();
    WorkPlayerSupport::Moves moves;
    // The drop places are copies at the model's own place: a drag onto the model lands on the one shown.
    if (!isRight) {
        if (order.size() > 1) moves.push_back({cardOf(order[1]), place});
        return moves;
    }
    for (ShapeType shape : order) moves.push_back({cardOf(shape), place});
    return moves;
}

WorkPlayerSupport::AnswerFinder DragStack() { return WorkPlayerSupport::DragFinder(StackMoves); }

}  // namespace MyProject::SelectOverlapFinders

namespace MyProject {
namespace {
// The controller classes these finders answer in the playable-works table.
const AnswerRegistration registrations[]{
    {"SelectOverlap1Controller", {&SelectOverlapFinders::TapPile}},
    {"SelectOverlap2Controller", {&SelectOverlapFinders::DragStack}},
};
}  // namespace
}  // namespace MyProject
