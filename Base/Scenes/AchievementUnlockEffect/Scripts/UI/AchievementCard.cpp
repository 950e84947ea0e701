/*
 * Shows one achievement's picture on a card and moves the card in, out and through a pulse for
 * rare rows. Setup comes first: it stores the row that PlayRareScale reads and starts loading the
 * picture in the background, so the animations do not wait for it. ReadyNextIn puts the card at
 * its start marker before PlayNextIn moves it to the end marker.
 */
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementCard.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/Tween/AchievementUnlockTweens.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Tweens.h"


namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementCard, AchievementCard);

AchievementCard::AchievementCard() = default;
AchievementCard::~AchievementCard() = default;

void AchievementCard::Setup(const AchievementMaster* achievementMaster) {
    // Only the pointer is kept, so the row must outlive the card's use of it.
    m_achievementMaster = achievementMaster;
    if (!achievementMaster || achievementMaster->CardFrontSpritePath() == m_cardFrontSpritePath) return;
    // Stored before the load starts, because the load compares its own path with this field to see
    // whether it is still wanted.
    m_cardFrontSpritePath = achievementMaster->CardFrontSpritePath();
    LoadCardImageAsync(m_cardFrontSpritePath).Forget();
}

Platform::Task<void> AchievementCard::LoadCardImageAsync(std::string path) {
    Platform::Ref<AchievementCard> self(this);
    if (auto* image = m_cardImage.Get()) image->SetEnabled(false);
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<ReusableAssetLoader<Platform::Sprite, ReusableAssetSource::AssetBundle>>();
    std::shared_ptr<Platform::Sprite> sprite;
    try {
        // A copy is given away to the loader, so path stays intact for the comparison after the
        // wait.
        std::string wanted = path;
        Platform::Task<std::shared_ptr<Platform::Sprite>> load = m_spriteLoader->LoadAsync(this, std::move(wanted));
        sprite = co_await std::move(load);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception&) {
        // A picture that fails leaves the card's image hidden.
        co_return;
    }
    // The card may have been destroyed or set up again during the wait. If Setup asked for A and
    // then B, the load of A resumes, finds B in the field and leaves the image alone.
    AchievementCard* card = self.Get();
    if (!card || card->m_cardFrontSpritePath != path || !sprite) co_return;
    if (auto* image = card->m_cardImage.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetEnabled(true);
    }
}

void AchievementCard::ReadyNextIn() {
    auto* from = m_nextReadyInFromValueRectTransform.Get();
    if (!from) return;
    GetNode()->SetLocalPosition(from->GetNode()->LocalPosition());
    GetNode()->SetLocalScale(from->GetNode()->LocalScale());
}

Platform::Tween AchievementCard::PlayOut() {
    AchievementUnlock::CompleteIfActive(m_outTween);
    // Without an end marker the card's own height is the target, so it stays put for m_outDuration
    // and is then hidden.
    const float y = m_outEndValueRectTransform ? m_outEndValueRectTransform->GetNode()->LocalPosition().y : GetNode()->LocalPosition().y;
    Platform::Ref<Platform::Node> node(GetNode());
    Platform::Tween t = Platform::DOLocalMoveY(GetNode(), y, m_outDuration).SetEase(m_outEase).SetLink(GetNode()).OnComplete([node] {
        if (auto* n = node.Get()) n->SetActive(false);
    });
    m_outTween = t;
    return t;
}

Platform::Sequence AchievementCard::PlayNextIn() {
    AchievementUnlock::CompleteIfActive(m_nextInTween);
    auto* end = m_nextReadyInEndValueRectTransform.Get();
    // Without an end marker the card goes to local height 0 at scale 1.
    const float y = end ? end->GetNode()->LocalPosition().y : 0.0f;
    const glm::vec3 scale = end ? end->GetNode()->LocalScale() : glm::vec3(1.0f);
    auto clip = m_cardAudioClip.Shared();
    Platform::Sequence s = Platform::Sequence::Create()
                               .Join(Platform::DOLocalMoveY(GetNode(), y, m_nextInDuration).SetEase(m_nextInEase))
                               .Join(Platform::DOScale(GetNode(), scale, m_nextInDuration).SetEase(m_nextInEase))
                               .AppendCallback([clip] {
                                   if (clip) SePlayer::Play(clip, 1.0f);
                               })
                               .SetLink(GetNode());
    m_nextInTween = s;
    return s;
}

Platform::Sequence AchievementCard::PlayRareScale() {
    AchievementUnlock::CompleteIfActive(m_rareScaleTween);
    Platform::Sequence s = Platform::Sequence::Create().SetLink(GetNode());
    // An ordinary row gets an empty sequence, so callers can treat both cases alike.
    if (!m_achievementMaster || !m_achievementMaster->IsRare()) return s;
    if (auto* light = m_lightImage.Get())
        s.Join(Platform::DOFade(light, m_rarity5LightEndValue, m_rarity5LightDuration).SetEase(m_rarity5LightEase).SetLoops(2, Platform::LoopType::Yoyo));
    // Two yoyo loops go out and back: a card at scale 1 with an end value of 1.1 grows to 1.1 and
    // returns to 1, taking twice the duration.
    s.Join(Platform::DOScale(GetNode(), m_rarity5ScaleEndValue, m_rarity5ScaleDuration).SetEase(m_rarity5ScaleEase).SetLoops(2, Platform::LoopType::Yoyo));
    m_rareScaleTween = s;
    return s;
}

void AchievementCard::OnDestroy() {
    for (Platform::TweenBase* t : {&m_outTween, &m_nextInTween, &m_rareScaleTween}) {
        if (t->IsActive()) t->Kill();
        *t = {};
    }
    // The loader is made by the first picture load, so it is null on a card that never had one.
    if (m_spriteLoader) m_spriteLoader->Dispose();
}

}  // namespace MyProject
