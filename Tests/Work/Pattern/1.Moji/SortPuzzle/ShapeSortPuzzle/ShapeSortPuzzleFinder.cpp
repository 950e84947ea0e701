// How the work player answers the shape sort puzzle: the cards' row read by the shapes of their
// pictures, sorted into the labels' order.
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ShapeSortPuzzle/ShapeSortPuzzle1/ShapeSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using ShapeSortPuzzle::ShapeSortPuzzle1::ShapeSortPuzzle1Controller;

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* controller = task ? task->GetComponent<ShapeSortPuzzle1Controller>() : nullptr;
        if (!controller || controller->Cards().empty()) return row;
        for (size_t j = 0; j < controller->Cards().size(); ++j)
            row.cards.emplace_back(controller->Cards()[j]->GetNode(), std::to_string(controller->CardPictures()[j]->ShapeSpriteId()));
        for (const ShapeSpriteMaster* picture : controller->CardPictures()) row.solution.push_back(std::to_string(picture->ShapeSpriteId()));
        return row;
    });
}

const AnswerRegistration registrations[]{{"ShapeSortPuzzle1Controller", {&Finder, WorkResult::AllCorrect}}};

}  // namespace
}  // namespace MyProject
