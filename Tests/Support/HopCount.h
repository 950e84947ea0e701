#pragma once
#include <cmath>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace TestSupport {

// Counts the right-answer hops of a picture or button, sampled once a frame: runs of frames off the rest
// height of the node its hop moves, a few frames at rest apart (one hop goes up and down twice).
struct HopCount {
    explicit HopCount(const Platform::Component* target) {
        auto* tween = target->GetNode()->GetComponentInChildren<MyProject::TweenSpriteCorrect>(true);
        node = tween ? tween->GetNode() : target->GetNode();
        rest = node->LocalPosition().y;
    }
    void Sample() {
        if (std::abs(node->LocalPosition().y - rest) > 1e-3f) {
            if (still > 6) ++hops;
            still = 0;
        } else {
            ++still;
        }
    }
    Platform::Node* node;
    float rest;
    int hops = 0;
    int still = 1000;
};

}  // namespace TestSupport
