/*
 * Slides the curtain between its two heights with a delayed tween that each task awaits. Only
 * PlayInAsync activates the node and only PlayOutAsync deactivates it, so the drop has to come
 * before the rise.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CurtainSprite/CurtainSprite.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CurtainSprite, CurtainSprite);

void CurtainSprite::SetY(float y) {
    glm::vec3 p = transform()->LocalPosition();
    p.y = y;
    transform()->SetLocalPosition(p);
}

Platform::Task<> CurtainSprite::PlayInAsync() {
    Platform::Node* node = GetNode();
    node->SetActive(true);
    // Placed before the tween so that the delay passes off screen; the picture is covered 1.5 s
    // after the call.
    SetY(UP);
    auto move = Platform::DOLocalMoveY(node, 0, DURATION).SetDelay(IN_DELAY).SetEase(IN_EASE).SetUpdate(m_ignoreTimeScale).SetLink(node);
    co_await Platform::ToTask(move, node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
}

Platform::Task<> CurtainSprite::PlayOutAsync(float outDelay) {
    Platform::Node* node = GetNode();
    SetY(0);
    auto move = Platform::DOLocalMoveY(node, UP, DURATION).SetDelay(outDelay).SetEase(OUT_EASE).SetUpdate(m_ignoreTimeScale).SetLink(node);
    // Destruction cancels this wait, so the node is deactivated only after a finished slide.
    co_await Platform::ToTask(move, node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    node->SetActive(false);
}

}  // namespace MyProject
