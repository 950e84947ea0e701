/*
 * Shows a two-sided card whose side follows from one number, m_yAngle. Setup places the card at 0
 * or 180 degrees at once, while Rotate moves there with a tween. Both go through SetYAngle, which
 * turns the node and then picks the visible face, so angle and face cannot drift apart.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailCard.h"
#include <utility>
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementDetailCard, AchievementDetailCard);

void AchievementDetailCard::Setup(const AchievementMaster& achievementMaster, std::shared_ptr<Platform::Sprite> front,
                                  std::shared_ptr<Platform::Sprite> back, bool isBack) {
    // A turn still running would go on writing its own angles over the one set below.
    m_tween.Kill();
    m_achievementMaster = &achievementMaster;
    if (auto* image = m_frontImage.Get()) image->SetSprite(std::move(front));
    if (auto* image = m_backImage.Get()) image->SetSprite(std::move(back));
    SetYAngle(isBack ? 180.0f : 0.0f);
}

void AchievementDetailCard::Rotate(bool isBack) {
    m_tween.Kill();
    // The tween's callbacks hold a Ref, not this, since they run on later frames and must notice a
    // destroyed card.
    Platform::Ref<AchievementDetailCard> self(this);
    // Y stays within 0..180, so the shortest way is the straight one.
    m_tween = Platform::To([self] { return self ? self->m_yAngle : 0.0f; },
                           [self](float angle) {
                               if (auto* card = self.Get()) card->SetYAngle(angle);
                           },
                           isBack ? 180.0f : 0.0f, m_rotateDuration)
                  .SetEase(m_rotateEase)
                  .SetUpdate(true)
                  .SetLink(GetNode());
}

void AchievementDetailCard::Dispose() { m_tween.Kill(); }

void AchievementDetailCard::SetYAngle(float angle) {
    m_yAngle = angle;
    if (auto* node = m_rotateTransform.Get()) node->SetLocalEulerAngles({0.0f, angle, 0.0f});
    UpdateFaces();
}

void AchievementDetailCard::UpdateFaces() {
    const bool isBack = IsShowingBack();
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_frontCanvasGroup.Get(), !isBack);
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_backCanvasGroup.Get(), isBack);
}

}  // namespace MyProject
