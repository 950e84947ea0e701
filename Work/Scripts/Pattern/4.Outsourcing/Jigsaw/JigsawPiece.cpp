/*
 * Locks a jigsaw tile that is released close enough to its place and eases it there. The
 * controller calls TryToComplete at the end of a drag and learns of a lock through the callback.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawPiece.h"
#include <glm/geometric.hpp>
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Jigsaw {

PLATFORM_REGISTER_COMPONENT(JigsawPiece, JigsawPiece);

int JigsawPiece::SortingOrder() const {
    const auto* renderer = GetNode()->GetComponent<Platform::SpriteRenderer>();
    return renderer ? renderer->sortingOrder() : 0;
}

void JigsawPiece::SetSortingOrder(int order) {
    if (auto* renderer = GetNode()->GetComponent<Platform::SpriteRenderer>()) renderer->SetSortingOrder(order);
}

void JigsawPiece::TryToComplete(const std::string& audioClip, const std::function<void()>& onComplete) {
    Platform::Node* node = GetNode();
    const glm::vec3 local = node->LocalPosition();
    // The limit itself does not count: with the place at (3, 1), a tile at (4.5, 1) is 1.5 away
    // and locks, while one at (5, 1) is exactly 2 away and stays loose.
    if (glm::distance(glm::vec2(local), CorrectPosition) >= completeDistance) return;
    isCompleted = true;
    // Below every tile still to be placed, which all got larger orders when picked up.
    SetSortingOrder(1);
    // Sets z at once, so the ease changes only x and y.
    node->SetLocalPosition({local.x, local.y, 0.0f});
    m_tween.Complete();
    m_tween = Platform::DOLocalMove(node, glm::vec3(CorrectPosition, 0.0f), 0.5f).SetEase(Platform::Ease::OutExpo);
    if (!audioClip.empty()) SePlayer::PlayAsync(audioClip, 1.0f).Forget();
    if (onComplete) onComplete();
}

}  // namespace MyProject::Jigsaw
