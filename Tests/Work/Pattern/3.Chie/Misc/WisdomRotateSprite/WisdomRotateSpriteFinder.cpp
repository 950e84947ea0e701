#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/WisdomRotateSprite1Controller.h"

namespace MyProject::WisdomRotateSpriteFinder {

namespace {
using WisdomRotateSprite1::WisdomRotateSprite1Controller;

// The card at the empty panel's angle onto its drop place (right), or the first card at another angle.
WorkPlayerSupport::Moves CardOntoEmptyPanel(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    const auto* screen = task ? task->GetComponentInChildren<WisdomRotateSprite1Controller>() : nullptr;
    if (!screen || !screen->EmptyPanel()) return moves;
    for (size_t i = 0; i < screen->Cards().size(); ++i) {
        if ((screen->CardAngles()[i] == screen->CorrectAngle()) != isRight) continue;
        moves.emplace_back(screen->Cards()[i]->GetNode(), screen->EmptyPanel()->Drop()->GetNode());
        break;
    }
    return moves;
}
}  // namespace

WorkPlayerSupport::AnswerFinder RollingCard();
WorkPlayerSupport::AnswerFinder RollingCard() { return WorkPlayerSupport::DragFinder(CardOntoEmptyPanel); }

}  // namespace MyProject::WisdomRotateSpriteFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"WisdomRotateSprite1Controller", {&WisdomRotateSpriteFinder::RollingCard}},
};
}  // namespace
}  // namespace MyProject
