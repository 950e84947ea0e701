// The regular-order works answered by painting the pattern under the "?" panel: the covered board
// is on the screen, hidden, with its squares in the colours the grid must take.
#include "Tests/Work/Pattern/3.Chie/Misc/RegularOrder/RegularOrderFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/Common/SampleBoard.h"

namespace MyProject::RegularOrderFinders {

RegularOrder::SampleBoard* CoveredBoard(Platform::Node* task) {
    // Passing true brings in inactive nodes, without which the covered board could not be found. A
    // board with no values has not been set up and is passed over, even if it is hidden.
    for (auto* board : task->GetComponentsInChildren<RegularOrder::SampleBoard>(true))
        if (!board->GetNode()->ActiveSelf() && !board->Values().empty()) return board;
    return nullptr;
}

namespace {

// One flag per square in the order of Values(), true where the value is 1. The list is empty when
// no board is covered.
std::vector<bool> CoveredShape(Platform::Node* task) {
    std::vector<bool> out;
    if (RegularOrder::SampleBoard* board = CoveredBoard(task))
        for (int v : board->Values()) out.push_back(v == 1);
    return out;
}

// The colours are read from the board's own renderers, so no table from value to colour is needed
// here. The order is that of Fills().
std::vector<Platform::Color> CoveredColours(Platform::Node* task) {
    std::vector<Platform::Color> out;
    if (RegularOrder::SampleBoard* board = CoveredBoard(task))
        for (Platform::SpriteRenderer* fill : board->Fills()) out.push_back(fill->color());
    return out;
}

}  // namespace

WorkPlayerSupport::AnswerFinder PaintCovered() {
    // Both painters are built once and then copied into the lambdas below, so they stay valid
    // after this function returns.
    const WorkPlayerSupport::AnswerFinder shape = WisdomDrawSquareFinders::PaintShape(&CoveredShape),
                                          colours = WisdomDrawSquareFinders::PaintColours(&CoveredColours);
    // The kind of screen is decided from the task node at each call. Passing false leaves out
    // inactive palettes, so a screen whose palette is switched off is painted as a shape.
    const auto isPalette = [](Platform::Node* task) { return !task->GetComponentsInChildren<WisdomDrawSquare2::ColorPalette>(false).empty(); };
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [=](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        return (isPalette(task) ? colours : shape).answer(player, task, isRight);
    };
    // The same test as in answer picks the painter, so a wrong answer is judged by the painter
    // that made it.
    finder.wrongTaken = [=](Platform::Node* task) { return (isPalette(task) ? colours : shape).wrongTaken(task); };
    return finder;
}

}  // namespace MyProject::RegularOrderFinders

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"RegularOrderController", {&RegularOrderFinders::PaintCovered, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
