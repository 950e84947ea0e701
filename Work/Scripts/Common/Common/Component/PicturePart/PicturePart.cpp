/*
 * Positions the touch area and rings of a picture's part, and runs the answer to a tap on it.
 * Place leaves the rings at scale 0, ready for RingAsync to pop them in after a right answer.
 */
#include "Work/Scripts/Common/Common/Component/PicturePart/PicturePart.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject::PicturePart {

namespace {
void SetLocalXY(Platform::Node* node, glm::vec2 xy) { node->SetLocalPosition(glm::vec3(xy.x, xy.y, node->LocalPosition().z)); }
}  // namespace

// A size of 4 by 2 with offset 0.5 gives 4 * 0.5 + 0.5 = 2.5.
float CircleRadius(glm::vec2 size, float sizeOffset) { return std::max(size.x, size.y) * 0.5f + sizeOffset; }

void Place(Platform::BoxCollider2D* area, const std::vector<Platform::Ref<CircleLineRenderer>>& circles, Platform::Node* circlesNode,
           glm::vec2 offset, glm::vec2 size, float circleSizeOffset) {
    SetLocalXY(area->GetNode(), offset);
    area->SetSize(size);
    for (const auto& circle : circles) circle->SetRadius(CircleRadius(size, circleSizeOffset));
    SetLocalXY(circlesNode, offset);
    // Only x and y go to 0; z keeps its scale, as SetLocalXY keeps the depth.
    circlesNode->SetLocalScale(glm::vec3(0.0f, 0.0f, circlesNode->LocalScale().z));
}

Platform::Task<std::shared_ptr<TapBlocker>> RingAsync(Platform::Component* owner, IWorkMixScene& scene, bool isCorrect,
                                                      TweenScaleOneShot0To1& rings) {
    // Taken before anything else, so taps are already blocked while the sound and rings start.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // The owner may be destroyed during the wait, so this reference is tested afterwards instead
    // of the raw pointer.
    const Platform::Ref<Platform::Component> alive(owner);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        scene.Miss();
        // Returning nullptr lets the local block go with the coroutine, which frees the taps.
        co_return nullptr;
    }
    rings.PlayTween();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_return alive ? blocker : nullptr;
}

}  // namespace MyProject::PicturePart
