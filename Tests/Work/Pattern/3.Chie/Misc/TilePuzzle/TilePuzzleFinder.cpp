/*
 * Reads a tile puzzle as it stands on screen and works out the taps that solve it, or that move it
 * without solving it, for the test player. Angles and positions are taken from the live tiles and
 * turned into a list of nodes, which the finder then taps one after another. The list is worked
 * out once, before the first tap, so the taps must be played in order with each move ended before
 * the next. The registration at the end ties the finder to the controller's name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/TilePuzzle/TilePuzzleFinder.h"

#include <cmath>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/TilePuzzle1/TilePuzzleController.h"

namespace MyProject::TilePuzzleFinder {

using TilePuzzle::SpriteButton;
using TilePuzzle::TilePuzzleController;

// A null task and a task without this controller both give null, which the functions below turn
// into an empty list.
TilePuzzleController* Controller(Platform::Node* task) { return task ? task->GetComponentInChildren<TilePuzzleController>() : nullptr; }

std::vector<int> TapsNeeded(Platform::Node* task) {
    std::vector<int> taps;
    TilePuzzleController* controller = Controller(task);
    if (!controller) return taps;
    for (SpriteButton* tile : controller->Tiles()) {
        // A quarter turn counter-clockwise from upright needs one clockwise tap, and so on.
        const float z = tile->SpriteRenderer()->GetNode()->LocalEulerAngles().z;
        const int quarters = static_cast<int>(std::lround(z / 90.0f));
        // Brings any whole number of quarters into 0 to 3, whichever sign the engine reports: 90
        // degrees gives 1, and -270 gives -3, then 1 as well. Rounding first absorbs small float
        // errors.
        taps.push_back(((quarters % 4) + 4) % 4);
    }
    return taps;
}

std::vector<int> CellsShown(Platform::Node* task) {
    std::vector<int> cells;
    TilePuzzleController* controller = Controller(task);
    if (!controller) return cells;
    const auto& positions = controller->LayoutPositions();
    for (SpriteButton* tile : controller->Tiles()) {
        const glm::vec3 at = tile->localPosition();
        // The -1 lasts only until the first position is measured. Only x and y count, so a tile's
        // depth has no effect on its cell.
        int nearest = -1;
        float best = 0.0f;
        for (size_t c = 0; c < positions.size(); ++c) {
            const float d = std::hypot(positions[c].x - at.x, positions[c].y - at.y);
            if (nearest < 0 || d < best) nearest = static_cast<int>(c), best = d;
        }
        cells.push_back(nearest);
    }
    return cells;
}

std::vector<Platform::Node*> SolvingTaps(Platform::Node* task) {
    std::vector<Platform::Node*> taps;
    TilePuzzleController* controller = Controller(task);
    if (!controller) return taps;
    const auto& tiles = controller->Tiles();
    if (controller->IsRotate()) {
        const std::vector<int> needed = TapsNeeded(task);
        for (size_t i = 0; i < tiles.size(); ++i)
            for (int k = 0; k < needed[i]; ++k) taps.push_back(tiles[i]->GetNode());
        return taps;
    }
    // A working copy that is swapped along with the planned taps, so each pair is chosen for the
    // board as it will be by then. This needs each cell index to appear once, as on a settled
    // board. For {1, 2, 0} the first pair is tiles 0 and 2, leaving {0, 2, 1}, and the second is
    // tiles 1 and 2.
    std::vector<int> cells = CellsShown(task);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] == static_cast<int>(cell)) continue;
        // The tile standing in this cell swaps with the tile that belongs here.
        size_t standing = 0;
        while (cells[standing] != static_cast<int>(cell)) ++standing;
        taps.push_back(tiles[cell]->GetNode());
        taps.push_back(tiles[standing]->GetNode());
        std::swap(cells[cell], cells[standing]);
    }
    return taps;
}

namespace {

void TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    // Gives the tap a moment to start its move before the blocker is read, as the wait would
    // otherwise see an input that is not blocked yet.
    player.Step(2);
    player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the tile's move to end");
}

std::vector<Platform::Node*> WrongTaps(Platform::Node* task) {
    TilePuzzleController* controller = Controller(task);
    if (!controller || controller->Tiles().empty()) return {};
    const auto& tiles = controller->Tiles();
    // When swapping, the same tile twice only marks and unmarks it, so no tile moves.
    if (!controller->IsRotate()) return {tiles[0]->GetNode(), tiles[0]->GetNode()};
    const std::vector<int> needed = TapsNeeded(task);
    int turned = 0;
    for (int k : needed) turned += k > 0;
    for (size_t i = 0; i < tiles.size(); ++i)
        if (needed[i] == 0 || needed[i] > 1 || turned > 1) return {tiles[i]->GetNode()};
    return {};
}

}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<Platform::Node*> taps = isRight ? SolvingTaps(task) : WrongTaps(task);
        // No taps means there is no controller or no fitting move, and the player is told that
        // nothing was answered.
        if (taps.empty()) return false;
        for (Platform::Node* node : taps) TapAndSettle(player, node);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    // Lists the same nodes the answer would tap, without tapping them.
    finder.picks = [](Platform::Node* task, bool isRight) { return isRight ? SolvingTaps(task) : WrongTaps(task); };
    return finder;
}

}  // namespace MyProject::TilePuzzleFinder

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"TilePuzzleController", {&TilePuzzleFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
