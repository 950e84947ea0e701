/*
 * Declares the component for one card of the celebration: it ties an achievement record to a
 * picture, a glow and a sound, and hands its moves back as tweens. The out move is a single Tween,
 * while the next-in and rare moves are Sequences. The scene references, durations and eases are
 * public and named in PLATFORM_FIELDS; the record, the sprite loader and the tween handles are
 * private runtime state and stay out of that list.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoader.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class AchievementMaster;

// One card of the unlock celebration: the achievement's front picture, its glow, and the moves between
// cards. It shows exactly one achievement at a time.
class AchievementCard final : public Platform::Component {
public:
    // Declared without bodies so that code creating and destroying m_spriteLoader sits in a source
    // file, where Sprite can be complete; this header only forward declares it.
    AchievementCard();
    ~AchievementCard() override;

    void Setup(const AchievementMaster* achievementMaster);
    void ReadyNextIn();
    Platform::Tween PlayOut();
    Platform::Sequence PlayNextIn();
    // An empty sequence for a card that is not rare.
    Platform::Sequence PlayRareScale();

    const AchievementMaster* Master() const { return m_achievementMaster; }
    const std::string& CardFrontSpritePath() const { return m_cardFrontSpritePath; }
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Platform::UI::Image> m_cardImage;
    Platform::Ref<Platform::UI::Image> m_lightImage;
    Platform::Ref<Platform::RectTransform> m_outEndValueRectTransform;
    Platform::Ref<Platform::RectTransform> m_nextReadyInFromValueRectTransform;
    Platform::Ref<Platform::RectTransform> m_nextReadyInEndValueRectTransform;
    Platform::AssetRef<Platform::AudioClip> m_cardAudioClip;
    // InBack draws back a little before leaving, and OutBack overshoots the end before settling,
    // so the card passes beyond its end markers for a moment.
    float m_outDuration = 0.35f;
    Platform::Ease m_outEase = Platform::Ease::InBack;
    float m_nextInDuration = 0.35f;
    Platform::Ease m_nextInEase = Platform::Ease::OutBack;
    // A factor of 1.08 is 8 percent above a scale of 1.
    float m_rarity5ScaleEndValue = 1.08f;
    float m_rarity5ScaleDuration = 0.25f;
    Platform::Ease m_rarity5ScaleEase = Platform::Ease::OutQuad;
    float m_rarity5LightEndValue = 1.0f;
    float m_rarity5LightDuration = 0.25f;
    Platform::Ease m_rarity5LightEase = Platform::Ease::OutQuad;

private:
    // The path is taken by value so that a coroutine keeps its own copy while suspended, even if
    // m_cardFrontSpritePath changes meanwhile.
    Platform::Task<void> LoadCardImageAsync(std::string path);

    // A plain pointer that keeps nothing alive: the record must outlive the card's use of it. Null
    // until one is set.
    const AchievementMaster* m_achievementMaster = nullptr;
    std::string m_cardFrontSpritePath;
    std::unique_ptr<ReusableAssetLoader<Platform::Sprite, ReusableAssetSource::AssetBundle>> m_spriteLoader;
    Platform::TweenBase m_outTween, m_nextInTween, m_rareScaleTween;

    PLATFORM_FIELDS(AchievementCard, m_rectTransform, m_cardImage, m_lightImage, m_outEndValueRectTransform, m_nextReadyInFromValueRectTransform,
                    m_nextReadyInEndValueRectTransform, m_cardAudioClip, m_outDuration, m_outEase, m_nextInDuration, m_nextInEase,
                    m_rarity5ScaleEndValue, m_rarity5ScaleDuration, m_rarity5ScaleEase, m_rarity5LightEndValue, m_rarity5LightDuration,
                    m_rarity5LightEase)
};

}  // namespace MyProject
