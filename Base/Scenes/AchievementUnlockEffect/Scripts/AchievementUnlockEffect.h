#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/Tween/AchievementUnlockTweens.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementCard.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementConditionPanel.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Tween.h"


namespace MyProject {

class AchievementMaster;

// The celebration of newly unlocked achievements: backdrop and clouds, balloons, a burst, then one card
// per achievement until the child closes it. Made from its template for each showing.
class AchievementUnlockEffect final : public Sorvel::CacheableBehaviour {
public:
    AchievementUnlockEffect();
    ~AchievementUnlockEffect() override;

    // Once: hides the effect.
    void Initialize();
    void Awake() override { Initialize(); }
    void OnDestroy() override;
    // Ends when the child has closed the last card; at once for an empty list.
    Platform::Task<void> PlayAsync(std::vector<const AchievementMaster*> completedAchievementMasters);

    ButtonEvent* NextButton() const { return m_nextButton.Get(); }
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }
    Platform::ParticleSystem* RareStarParticleSystem() const { return m_rareStarParticleSystem.Get(); }
    Platform::Node* CardPanel() const { return m_cardPanel.Get(); }
    Platform::Node* MainPanel() const { return m_mainPanel.Get(); }
    // A card is up and the effect waits for next or close.
    bool IsWaitingForTap() const { return m_tcs != nullptr; }

    Platform::Ref<AchievementCard> m_cardSource;
    Platform::Ref<AchievementConditionPanel> m_conditionPanelSource;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<ButtonEvent> m_closeButton;
    Platform::Ref<AchievementUnlock::TweenFade> m_tweenFade;
    Platform::Ref<AchievementUnlock::TweenCloud> m_tweenCloud;
    std::vector<Platform::Ref<AchievementUnlock::TweenBalloon>> m_tweenBalloons;
    Platform::Ref<AchievementUnlock::TweenCenterBalloon> m_tweenCenterBalloon;
    Platform::Ref<AchievementUnlock::TweenExplosion> m_tweenExplosion;
    Platform::Ref<AchievementUnlock::TweenCloseButton> m_tweenCloseButton;
    Platform::Ref<Platform::Node> m_mainPanel;
    Platform::Ref<Platform::Node> m_cardPanel;
    Platform::Ref<Platform::ParticleSystem> m_explosionParticleSystem;
    Platform::Ref<Platform::ParticleSystem> m_rareStarParticleSystem;
    Platform::AssetRef<Platform::AudioClip> m_cloudAudioClip;
    Platform::AssetRef<Platform::AudioClip> m_kirakiraAudioClip;
    Platform::AssetRef<Platform::AudioClip> m_balloonAudioClip;
    Platform::AssetRef<Platform::AudioClip> m_cardAudioClip;
    Platform::AssetRef<Platform::AudioClip> m_rareAudioClip;
    // The cheering voice, by its voice name: voices are spoken from the voice table where no recording exists.
    std::string m_ganbattaneAudioClip;
    float m_rareStarStartDelayFirst = 2.0f;
    float m_rareStarStartDelayNotFirst = 0.0f;

private:
    void OnClickButton();
    // Waits for the tween as the one a tap cuts short.
    Platform::Task<void> PlayCurrentAsync(Platform::TweenBase tween);
    Platform::Task<void> WaitTapAsync();
    AchievementCard* MakeCard(const AchievementMaster* row, bool isNext);
    void PreloadPictures(const std::vector<const AchievementMaster*>& rows);

    bool m_isInitialized = false;
    Platform::TweenBase m_currentTween;
    std::shared_ptr<Platform::TaskCompletionSource<bool>> m_tcs;
    std::vector<std::shared_ptr<Sorvel::IDisposable>> m_preloads;

    PLATFORM_FIELDS(AchievementUnlockEffect, m_cardSource, m_conditionPanelSource, m_nextButton, m_closeButton, m_tweenFade, m_tweenCloud,
                    m_tweenBalloons, m_tweenCenterBalloon, m_tweenExplosion, m_tweenCloseButton, m_mainPanel, m_cardPanel,
                    m_explosionParticleSystem, m_rareStarParticleSystem, m_cloudAudioClip, m_kirakiraAudioClip, m_balloonAudioClip,
                    m_cardAudioClip, m_rareAudioClip, m_ganbattaneAudioClip, m_rareStarStartDelayFirst, m_rareStarStartDelayNotFirst)
};

}  // namespace MyProject
