#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/UI/UITestInput.h"

namespace SplineFigureTest {

// A spline group under parent whose strokes are the given polylines (straight segments),
// each on a child node of its own.
inline SplineGroup::SplineGroup* MakeGroup(const std::vector<std::vector<glm::vec3>>& strokes, Platform::Node* parent = nullptr,
                                           const std::string& name = "Figure") {
    Platform::Node* root = Platform::Node::Create(name, parent);
    auto* group = root->AddComponent<SplineGroup::SplineGroup>();
    int index = 0;
    for (const auto& stroke : strokes) {
        Platform::Node* node = Platform::Node::Create("Stroke" + std::to_string(++index), root);
        auto* container = node->AddComponent<Platform::SplineContainer>();
        // Handles a third of the way along each segment, so the speed along a segment is even.
        std::vector<Platform::BezierKnot> knots;
        for (size_t i = 0; i < stroke.size(); ++i) {
            const glm::vec3 in = i > 0 ? (stroke[i - 1] - stroke[i]) / 3.0f : glm::vec3(0.0f);
            const glm::vec3 out = i + 1 < stroke.size() ? (stroke[i + 1] - stroke[i]) / 3.0f : glm::vec3(0.0f);
            knots.emplace_back(stroke[i], in, out);
        }
        container->SetSpline(Platform::Spline(std::move(knots)));
        group->splineContainers.emplace_back(container);
    }
    return group;
}

// The main camera of the default screen: 1920 x 1080 at 100 pixels per unit, world (0, 0) at the centre.
inline Platform::Camera* MakeMainCamera() {
    Platform::Node* eye = Platform::Node::Create("Main Camera");
    eye->SetLocalPosition({0, 0, -10});
    return eye->AddComponent<Platform::Camera>();
}

// A line template: a local-space line renderer with its controller.
inline std::shared_ptr<Platform::TemplateAsset> LineTemplate(const std::string& name = "Line") {
    const std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "LineRenderer", "m_useWorldSpace": false},
                                                                        {"type": "LineRendererController"}]})";
    return std::make_shared<Platform::TemplateAsset>(name, Platform::Template::Parse(json, name));
}

// A task controller on a node "Events" that writes what a work would hear into log:
// "start ", "step<n> ", "complete ".
inline MyProject::TraceLine::TraceLineTaskController* MakeLoggingTask(std::string& log) {
    auto* task = Platform::Node::Create("Events")->AddComponent<MyProject::TraceLine::TraceLineTaskController>();
    task->OnStart = [&log] { log += "start "; };
    task->OnStepComplete = [&log](int step) { log += "step" + std::to_string(step) + " "; };
    task->OnCompleteTask = [&log] { log += "complete "; };
    return task;
}

// The default screen's pixel at a world point (100 pixels per unit, world (0, 0) at the centre).
inline glm::vec2 Screen(glm::vec3 world) { return {960.0f + 100.0f * world.x, 540.0f + 100.0f * world.y}; }

// One finger goes down at the first point, moves through the others a frame each and, unless told
// to stay down, lifts at the last; the points are in frame's space.
inline void FollowWithFinger(Platform::Engine& engine, Platform::Node* frame, const std::vector<glm::vec3>& points, bool lift = true) {
    Platform::UITestInput::Press(Screen(frame->TransformPoint(points.front())));
    engine.Step();
    for (const glm::vec3& p : points) {
        Platform::UITestInput::MoveTo(Screen(frame->TransformPoint(p)));
        engine.Step();
    }
    if (!lift) return;
    Platform::UITestInput::Release(Screen(frame->TransformPoint(points.back())));
    engine.Step(2);
}

// The finger follows every stroke of the renderer's group point by point, lifting after each.
inline void TraceEveryStroke(Platform::Engine& engine, SplineGroup::SplineGroupRenderer& renderer) {
    for (const auto& stroke : renderer.GetSplineGroup()->PointsList()) FollowWithFinger(engine, renderer.GetNode(), stroke);
}

}  // namespace SplineFigureTest
