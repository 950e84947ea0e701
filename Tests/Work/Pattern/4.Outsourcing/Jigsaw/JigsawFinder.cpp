/*
 * Answers the jigsaw by dragging on the screen as a finger would. A tile's place is a point local
 * to its parent, carried to world and then through the main camera to the screen, and each drag
 * ends at such a point or a little way off the tile's start. The right answer reads the loose
 * tiles again after each drop, then waits for taps to be free before it presses the finish button.
 */
#include "Tests/Work/Pattern/4.Outsourcing/Jigsaw/JigsawFinder.h"
#include <algorithm>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawPiece.h"

namespace MyProject::JigsawFinder {

std::vector<Jigsaw::JigsawPiece*> LooseTiles(Platform::Node* task) {
    std::vector<Jigsaw::JigsawPiece*> tiles;
    for (Jigsaw::JigsawPiece* tile : task->GetComponentsInChildren<Jigsaw::JigsawPiece>())
        if (!tile->IsCompleted()) tiles.push_back(tile);
    // A finger picks the topmost tile under it, so the highest order goes first; a covered tile
    // dragged early would move its cover instead.
    std::stable_sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) { return a->SortingOrder() > b->SortingOrder(); });
    return tiles;
}

glm::vec2 ScreenOf(glm::vec2 world) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint({world, 0.0f})); }

glm::vec2 PlaceOnScreen(Jigsaw::JigsawPiece* tile) {
    Platform::Node* parent = tile->GetNode()->Parent();
    return ScreenOf(glm::vec2(parent->TransformPoint({tile->CorrectPosition, 0.0f})));
}

namespace {

void Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(40);
    // The 600-frame cap ends the wait even if the block stays on.
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        std::vector<Jigsaw::JigsawPiece*> tiles = LooseTiles(task);
        if (tiles.empty()) return false;
        if (!isRight) {
            // From its start to the screen's middle line far above: nowhere near its place.
            Jigsaw::JigsawPiece* tile = tiles.front();
            const glm::vec2 from = Platform::UITestInput::ScreenPosition(tile->GetNode());
            const glm::vec2 place = PlaceOnScreen(tile);
            // The drag moves 40 vertically away from the place: with the place at y 500, a tile at
            // y 300 is dropped at 260.
            Platform::UITestInput::DragScreen(from, {from.x, from.y + (place.y > from.y ? -1.0f : 1.0f) * 40.0f}, 8);
            Settle(player);
            return true;
        }
        for (; !tiles.empty(); tiles = LooseTiles(task)) {
            Jigsaw::JigsawPiece* tile = tiles.front();
            Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(tile->GetNode()), PlaceOnScreen(tile), 8);
            player.Step(12);
            // Without this exit a tile that failed to lock would stay in the list and could be
            // dragged forever.
            if (!tile->IsCompleted()) return false;
        }
        Settle(player);
        Platform::Node* button = task->Find("ClearButton");
        if (!button) return false;
        Platform::UITestInput::Tap(button);
        player.Step(3);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::JigsawFinder

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"WorkJigsawController", {&JigsawFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
