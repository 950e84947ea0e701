#include "Tests/Work/Pattern/2.Kazu/Number/NumberTriangle/NumberTriangleFinders.h"
#include "Platform/Core/Node.h"
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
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

WorkPlayerSupport::AnswerFinder TapMoreTriangles() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool firstHasMore = TrianglesOn(task, "Pair1/Holder/Board") > TrianglesOn(task, "Pair2/Holder/Board");
        return std::vector<Platform::Node*>{task->Find(firstHasMore == right ? "Pair1" : "Pair2")};
    });
}

WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool same = TrianglesOn(task, "Pair1/Holder/Board") == TrianglesOn(task, "Pair2/Holder/Board");
        return std::vector<Platform::Node*>{task->Find(same == right ? "Answers/Same" : "Answers/Different")};
    });
}

}  // namespace MyProject::NumberTriangleFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberTriangleCount1Controller", {&NumberTriangleFinders::CountTriangles}},
    {"NumberTriangleCompare1Controller", {&NumberTriangleFinders::TapMoreTriangles}},
    {"NumberTriangleCompare2Controller", {&NumberTriangleFinders::SameOrDifferent}},
};
}  // namespace
}  // namespace MyProject
