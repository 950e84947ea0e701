#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Scripts/WisdomCreateShape1/WisdomCreateShape1Controller.h"

namespace MyProject::WisdomCreateShapeFinder {

// Right: both right pieces in turn; wrong: the wrong piece.
WorkPlayerSupport::AnswerFinder TwoRightPieces();
WorkPlayerSupport::AnswerFinder TwoRightPieces() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        const auto* screen = task ? task->GetComponentInChildren<WisdomCreateShape1::WisdomCreateShape1Controller>() : nullptr;
        if (!screen || !screen->WrongButton()) return std::vector<Platform::Node*>{};
        if (!isRight) return std::vector<Platform::Node*>{screen->WrongButton()->GetNode()};
        return std::vector<Platform::Node*>{screen->RightButton(0)->GetNode(), screen->RightButton(1)->GetNode()};
    });
}

}  // namespace MyProject::WisdomCreateShapeFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"WisdomCreateShape1Controller", {&WisdomCreateShapeFinder::TwoRightPieces}},
};
}  // namespace
}  // namespace MyProject
