#pragma once
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"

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

}  // namespace TestSupport
