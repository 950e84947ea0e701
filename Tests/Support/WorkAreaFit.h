#pragma once
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace TestSupport {

// Every shown picture under the task (the hint's hand aside) stands inside the 19.2 x 10.8 work area.
inline void ExpectPicturesInsideWorkArea(Platform::Node* task) {
    for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
        if (!renderer->GetNode()->ActiveInHierarchy() || !renderer->sprite() || renderer->GetNode()->Name() == "Hand") continue;
        const Platform::Bounds bounds = renderer->bounds();
        EXPECT_GE(bounds.min().x, -9.6f) << renderer->GetNode()->Name();
        EXPECT_LE(bounds.max().x, 9.6f) << renderer->GetNode()->Name();
        EXPECT_GE(bounds.min().y, -5.4f) << renderer->GetNode()->Name();
        EXPECT_LE(bounds.max().y, 5.4f) << renderer->GetNode()->Name();
    }
}

// The host's work area under the header, in the task's own units.
inline constexpr float kAreaLeft = -9.2f, kAreaRight = 9.2f, kAreaBottom = -4.2f, kAreaTop = 4.3f;

// Whether world bounds lie within the task's work area.
inline bool InsideWorkArea(Platform::Node* task, const Platform::Bounds& bounds) {
    const glm::vec3 origin = task->Position();
    return bounds.min().x - origin.x >= kAreaLeft && bounds.max().x - origin.x <= kAreaRight && bounds.min().y - origin.y >= kAreaBottom &&
           bounds.max().y - origin.y <= kAreaTop;
}

// Every shown picture and text of the task (the hint's hand aside) within the host's work area under the
// header, in the task's own units.
inline void ExpectInsideWorkArea(Platform::Node* task, const std::string& what) {
    const glm::vec3 origin = task->Position();
    auto check = [&](const Platform::Bounds& bounds, const std::string& name) {
        EXPECT_GE(bounds.min().x - origin.x, kAreaLeft) << what << ": " << name;
        EXPECT_LE(bounds.max().x - origin.x, kAreaRight) << what << ": " << name;
        EXPECT_GE(bounds.min().y - origin.y, kAreaBottom) << what << ": " << name;
        EXPECT_LE(bounds.max().y - origin.y, kAreaTop) << what << ": " << name;
    };
    for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->GetNode()->ActiveInHierarchy() && renderer->sprite() && renderer->GetNode()->Name() != "Hand")
            check(renderer->bounds(), renderer->GetNode()->Name());
    for (Platform::TextMesh* text : task->GetComponentsInChildren<Platform::TextMesh>(false))
        if (text->GetNode()->ActiveInHierarchy() && !text->text().empty()) check(text->bounds(), text->GetNode()->Name());
}

}  // namespace TestSupport
