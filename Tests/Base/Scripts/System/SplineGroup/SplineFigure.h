#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Spline/SplineContainer.h"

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

}  // namespace SplineFigureTest
