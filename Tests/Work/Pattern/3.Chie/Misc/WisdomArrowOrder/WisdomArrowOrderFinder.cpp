#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/WisdomArrowOrder1Controller.h"

namespace MyProject::WisdomArrowOrderFinder {

namespace {
using WisdomArrowOrder1::WisdomArrowOrder1Controller;

const WisdomArrowOrder1Controller* ScreenOf(Platform::Node* task) { return task ? task->GetComponentInChildren<WisdomArrowOrder1Controller>() : nullptr; }
}  // namespace

// Right: the square the route ends on; wrong: the first other square.
WorkPlayerSupport::AnswerFinder RouteEnd();
WorkPlayerSupport::AnswerFinder RouteEnd() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) -> Platform::Node* {
        const auto* screen = ScreenOf(task);
        return screen && screen->EndSquare() ? screen->EndSquare()->GetNode() : nullptr;
    };
    finder.wrong = [](Platform::Node* task) -> Platform::Node* {
        const auto* screen = ScreenOf(task);
        if (!screen) return nullptr;
        for (auto* square : screen->Squares())
            if (square != screen->EndSquare()) return square->GetNode();
        return nullptr;
    };
    return finder;
}

}  // namespace MyProject::WisdomArrowOrderFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"WisdomArrowOrder1Controller", {&WisdomArrowOrderFinder::RouteEnd}},
};
}  // namespace
}  // namespace MyProject
