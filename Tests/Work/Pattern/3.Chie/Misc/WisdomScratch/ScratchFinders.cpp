/*
 * Answers the scratch work by rubbing squares picked through a physics overlap with the hidden
 * picture. Squares splits the active squares into those touching the picture's polygon and the
 * rest, Rub strokes one of them on screen, and Scratch joins the two into the finder registered
 * for the controller. Squares already rubbed away are inactive and fall in neither group, so a
 * list taken later holds just what is left.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomScratch/ScratchFinders.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomScratch/Scripts/WisdomScratch1/WisdomScratch1Controller.h"

namespace MyProject::ScratchFinders {

using WisdomScratch1::ColorSquare;
using WisdomScratch1::WisdomScratch1Controller;

std::vector<ColorSquare*> Squares(Platform::Node* task, bool isCovering) {
    auto* work = task ? task->GetComponent<WisdomScratch1Controller>() : nullptr;
    std::vector<ColorSquare*> out;
    if (!work || !work->m_correctSprite) return out;
    std::vector<Platform::Collider2D*> covering;
    // The overlap is asked for once, from the picture's side. With no filter the result may hold
    // colliders of other nodes, which drop out because the loop below looks up squares by node.
    work->m_correctSprite->m_polygonCollider2D->OverlapCollider(Platform::ContactFilter2D::NoFilter(), covering);
    for (ColorSquare* square : work->Squares()) {
        if (!square->GetNode()->ActiveInHierarchy()) continue;
        const bool covers = std::any_of(covering.begin(), covering.end(), [&](Platform::Collider2D* c) { return c->GetNode() == square->GetNode(); });
        if (covers == isCovering) out.push_back(square);
    }
    return out;
}

void Rub(WorkPlayerSupport::WorkPlayer& player, ColorSquare* square) {
    const glm::vec2 at(Platform::Camera::main()->WorldToScreenPoint(square->GetNode()->Position()));
    // The stroke is two pixels long, starting at the square's centre point on screen, so that it
    // stays on the one square.
    player.DrawStrokes({{at, at + glm::vec2(2.0f, 0.0f)}});
    player.Step(2);
}

namespace {
// Right rubs away every square over the picture; wrong, one square away from it, which is no miss.
WorkPlayerSupport::AnswerFinder Scratch() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<ColorSquare*> squares = Squares(task, isRight);
        // Rub reads the main camera without a check, so a missing camera has to end the answer
        // here, as does an empty list.
        if (squares.empty() || !Platform::Camera::main()) return false;
        for (ColorSquare* square : squares) {
            Rub(player, square);
            if (!isRight) return true;
        }
        return true;
    };
    // A wrong rub adds no miss, so it is recognised by its trace: at least one square switched
    // off.
    finder.wrongTaken = [](Platform::Node* task) {
        auto* work = task ? task->GetComponent<WisdomScratch1Controller>() : nullptr;
        if (!work) return false;
        return std::any_of(work->Squares().begin(), work->Squares().end(), [](ColorSquare* s) { return !s->GetNode()->ActiveSelf(); });
    };
    return finder;
}

const AnswerRegistration registrations[]{{"WisdomScratch1Controller", {&Scratch, WorkResult::AllCorrect}}};
}  // namespace

}  // namespace MyProject::ScratchFinders
