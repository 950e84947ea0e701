#include "Tests/Work/Pattern/2.Kazu/Number/NumberTriangle/NumberTriangleFinders.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"

namespace MyProject::NumberTriangleFinders {

int TrianglesOn(Platform::Node* task, const char* boardPath) {
    Platform::Node* shape = task ? task->Find(std::string(boardPath) + "/Shape") : nullptr;
    if (!shape) return -1;
    return static_cast<int>(shape->GetComponentsInChildren<NumberTriangle::InvisibleSprite>(true).size());
}

WorkPlayerSupport::AnswerFinder CountTriangles() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return TrianglesOn(task, "Board"); });
}

}  // namespace MyProject::NumberTriangleFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberTriangleCount1Controller", {&NumberTriangleFinders::CountTriangles}},
};
}  // namespace
}  // namespace MyProject
