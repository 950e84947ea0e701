#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointFinders.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointDot.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject::DrawPointWorks {

namespace {

using DrawPoint::DrawPointDot;
using DrawPoint::DrawPointStageLineData;

std::vector<DrawPointDot*> Dots(Platform::Node* task) {
    std::vector<DrawPointDot*> dots;
    for (DrawPointDot* dot : task->GetComponentsInChildren<DrawPointDot>(false)) dots.push_back(dot);
    return dots;
}

// The dot whose local position is the model's point: both are laid out from one list of positions.
const DrawPointDot* DotOnPosition(const std::vector<DrawPointDot*>& dots, glm::vec3 local) {
    constexpr float kSame = 1e-3f;
    for (const DrawPointDot* dot : dots) {
        const glm::vec3 p = dot->GetNode()->LocalPosition();
        if (std::abs(p.x - local.x) < kSame && std::abs(p.y - local.y) < kSame) return dot;
    }
    return nullptr;
}

}  // namespace

std::vector<DrawPointStageLineData> ShownFigure(Platform::Node* task) {
    std::vector<DrawPointStageLineData> figure;
    const std::vector<DrawPointDot*> dots = Dots(task);
    for (auto* area : task->GetComponentsInChildren<DrawPoint::SampleArea>(false))
        for (const DrawPoint::DrawPointSampleLine* line : area->SampleLines()) {
            const auto* renderer = line->GetNode()->GetComponent<Platform::LineRenderer>();
            const DrawPointDot* a = DotOnPosition(dots, renderer->GetPosition(0));
            const DrawPointDot* b = DotOnPosition(dots, renderer->GetPosition(1));
            if (a && b) figure.emplace_back(a->Point(), b->Point());
        }
    return figure;
}

Platform::Node* DotAt(Platform::Node* task, glm::ivec2 point) {
    for (DrawPointDot* dot : Dots(task))
        if (dot->Point() == point) return dot->GetNode();
    return nullptr;
}

namespace {

// once: a line the models share is drawn once.
WorkPlayerSupport::AnswerFinder Lines(bool once) {
    return WorkPlayerSupport::LineFinder([once](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const std::vector<DrawPointStageLineData> figure = ShownFigure(task);
        if (isRight) {
            for (auto line = figure.begin(); line != figure.end(); ++line)
                if (!once || std::find(figure.begin(), line, *line) == line)
                    moves.emplace_back(DotAt(task, line->Point1()), DotAt(task, line->Point2()));
            return moves;
        }
        // A step to a neighbour (across, down, then either diagonal) that the model does not have: a small
        // grid may have every straight step in its figure.
        for (DrawPointDot* dot : Dots(task))
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1), glm::ivec2(1, -1)}) {
                Platform::Node* to = DotAt(task, dot->Point() + step);
                if (!to || std::find(figure.begin(), figure.end(), DrawPointStageLineData(dot->Point(), dot->Point() + step)) != figure.end()) continue;
                moves.emplace_back(dot->GetNode(), to);
                return moves;
            }
        return moves;
    });
}

}  // namespace

WorkPlayerSupport::AnswerFinder Copy() { return Lines(false); }
WorkPlayerSupport::AnswerFinder Overlap() { return Lines(true); }

}  // namespace MyProject::DrawPointWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"DrawPoint1Controller", {&DrawPointWorks::Copy}},
    // The grid shares the model's points; only the side on the right is shown mirrored.
    {"DrawPointFlip1Controller", {&DrawPointWorks::Copy}},
    {"DrawPointOverlap1Controller", {&DrawPointWorks::Overlap}},
};
}  // namespace
}  // namespace MyProject
