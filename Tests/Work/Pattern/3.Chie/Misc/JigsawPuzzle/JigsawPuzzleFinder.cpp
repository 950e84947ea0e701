/*
 * Plays the jigsaw screen through simulated drags and taps, starting from the task's node. The
 * controller under that node gives pieces and slots, paired here by index, and a piece counts as
 * loose while its collider is enabled. A right answer drags the front loose piece to its slot
 * until none is left, then taps the clear button; a wrong one makes a single misplaced drag. The
 * table at the end registers the finder under the controller's name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/JigsawPuzzle/JigsawPuzzleFinder.h"
#include <algorithm>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzle1Controller.h"

namespace MyProject::JigsawPuzzleFinder {

using JigsawPuzzle::JigsawPuzzle1Controller;
using JigsawPuzzle::PieceComponent;

JigsawPuzzle1Controller* Controller(Platform::Node* task) { return task ? task->GetComponentInChildren<JigsawPuzzle1Controller>() : nullptr; }

// An empty result means either no controller or no piece with an enabled collider, so a caller
// that must tell them apart checks the controller too.
std::vector<PieceComponent*> LoosePieces(Platform::Node* task) {
    std::vector<PieceComponent*> loose;
    JigsawPuzzle1Controller* controller = Controller(task);
    if (!controller) return loose;
    for (PieceComponent* piece : controller->Pieces())
        if (piece->PolygonCollider2D()->Enabled()) loose.push_back(piece);
    // The lowest local z comes first, and pieces of equal z keep the controller's order, so the
    // choice of the front piece is repeatable.
    std::stable_sort(loose.begin(), loose.end(), [](PieceComponent* a, PieceComponent* b) { return a->localPosition().z < b->localPosition().z; });
    return loose;
}

glm::vec2 ScreenOf(Platform::Node* node) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(node->Position())); }

// Pressed at its middle, which may lie on a seam between two convex parts of the piece's collider.
void Drag(PieceComponent* piece, glm::vec2 to) { Platform::UITestInput::DragScreen(ScreenOf(piece->GetNode()), to, 8); }

namespace {

// Frames pass before the block is first read, then up to 600 more while it lasts; a block still up
// after that is not reported.
void Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(40);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

// A piece missing from the list would give the list's size, so callers pass pieces taken from this
// same controller.
int IndexOf(JigsawPuzzle1Controller* controller, PieceComponent* piece) {
    const auto& pieces = controller->Pieces();
    return static_cast<int>(std::find(pieces.begin(), pieces.end(), piece) - pieces.begin());
}

}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        JigsawPuzzle1Controller* controller = Controller(task);
        std::vector<PieceComponent*> loose = LoosePieces(task);
        if (!controller || loose.empty()) return false;
        const auto& slots = controller->Slots();
        if (!isRight) {
            // With a single slot the next one round would be the piece's own: (0 + 1) % 1 is 0.
            // With three slots, piece 2 goes to slot 0.
            if (slots.size() < 2) return false;
            PieceComponent* piece = loose.front();
            const int own = IndexOf(controller, piece);
            Drag(piece, ScreenOf(slots[(own + 1) % slots.size()]->GetNode()));
            Settle(player);
            return true;
        }
        for (; !loose.empty(); loose = LoosePieces(task)) {
            PieceComponent* piece = loose.front();
            Drag(piece, ScreenOf(slots[IndexOf(controller, piece)]->GetNode()));
            player.Step(12);
            // A collider still enabled means the piece did not take its place. Stopping here also
            // keeps the loop from dragging the same front piece for ever.
            if (piece->PolygonCollider2D()->Enabled()) return false;
        }
        Settle(player);
        ButtonEvent* button = controller->ClearButton();
        if (!button || !button->GetNode()->ActiveInHierarchy()) return false;
        Platform::UITestInput::Tap(button->GetNode());
        player.Step(3);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::JigsawPuzzleFinder

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"JigsawPuzzle1Controller", {&JigsawPuzzleFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
