#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"

namespace MyProject::KanjiMoneyFinders {

namespace {

Platform::Node* Field(Platform::Node* task) { return task ? task->Find("Field/Renderer") : nullptr; }

const SplineGroup::SplineGroupTracer* Tracer(Platform::Node* task) {
    Platform::Node* field = Field(task);
    return field ? field->GetComponent<SplineGroup::SplineGroupTracer>() : nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder TraceFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* field = Field(task);
        Platform::Node* word = task ? task->Find("Word") : nullptr;
        const Platform::Camera* camera = Platform::Camera::main();
        if (!field || !word || !camera) return false;
        const auto* renderer = field->GetComponent<SplineGroup::SplineGroupRenderer>();
        if (!renderer || !renderer->GetSplineGroup()) return false;
        if (isRight) {
            player.TraceStrokes(*renderer, *camera);
            return true;
        }
        std::vector<glm::vec2> stroke;
        const glm::vec3 at = word->Position();
        for (int i = -10; i <= 10; ++i) stroke.push_back(glm::vec2(camera->WorldToScreenPoint(at + glm::vec3(0.2f * static_cast<float>(i), 0, 0))));
        player.DrawStrokes({stroke});
        player.Step(10);
        return true;
    };
    finder.wrongTaken = [](Platform::Node* task) {
        const SplineGroup::SplineGroupTracer* tracer = Tracer(task);
        return tracer && tracer->State() != SplineGroup::SplineGroupTracer::TraceState::Complete && tracer->CurrentPosition() == 0;
    };
    return finder;
}

}  // namespace MyProject::KanjiMoneyFinders
