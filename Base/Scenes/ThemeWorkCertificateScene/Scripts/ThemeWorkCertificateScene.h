/*
 * Declares the certificate scene and the state its start routine shares with the buttons and the
 * back key. The theme, voice player and flags are filled in as DoStart advances, so the accessors
 * can be called early but then give null or false.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ThemeWorkCertificateScene/Scripts/Tween/TweenCertificate.h"
#include "Base/Scenes/ThemeWorkCertificateScene/ThemeWorkCertificateSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {
class PlayerData;
class ThemeWorkData;

// The certificate of a finished theme work: it builds itself up with sounds and the theme's voice,
// then its seals pulse. Back works only once it stands; skip, where the opener allows it, only jumps
// to that end and never leaves the scene.
class ThemeWorkCertificateScene final : public MenuSceneBase<ThemeWorkCertificateScene, ThemeWorkCertificateSceneData> {
public:
    // Does nothing until the certificate is completed, and acts only once after that.
    void Back();
    // Ignored unless the opener allows it and the sequence has started.
    void Skip();
    bool IsCompleted() const { return m_isCompleted; }
    bool IsStarted() const { return m_isStarted; }
    const ThemeWorkData* ThemeWork() const { return m_themeWorkData; }
    const ThemeWorkCertificate::TweenCertificateVoicePlayer* VoicePlayer() const { return m_voicePlayer.get(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void OnDestroy() override;

private:
    // The result tells the back key handling whether this press leaves the scene.
    bool OnBackKey();

    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<Platform::Text> m_themeWorkNameText;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayerNameText> m_playerNameText;
    Platform::Ref<Platform::Text> m_commentText;
    Platform::Ref<Platform::Text> m_finishedAtText;
    Platform::Ref<ThemeWorkCertificate::TweenCertificatePlayer> m_tweenCertificatePlayer;
    Platform::Ref<ThemeWorkCertificate::TweenCertificateSeals> m_tweenCertificateSeals;
    Platform::Ref<ButtonEvent> m_skipButton;

    std::shared_ptr<PlayerData> m_currentPlayerData;
    // Not owned; null until DoStart has chosen a theme.
    const ThemeWorkData* m_themeWorkData = nullptr;
    // Created in DoStart. The certificate sequence keeps a raw pointer to it for its voice
    // callback, so it must stay alive as long as that callback can fire.
    std::unique_ptr<ThemeWorkCertificate::TweenCertificateVoicePlayer> m_voicePlayer;
    // Empty means Back loads the theme work select scene.
    std::function<void()> m_onBack;
    std::vector<std::string> m_completedAchievementIds;
    bool m_canSkip = false;
    bool m_isSkipped = false;
    // True once the sequence has ended, by playing out or by a skip, even though the seals start
    // later.
    bool m_isCompleted = false;
    bool m_isStarted = false;
    bool m_isLeaving = false;

public:
    PLATFORM_FIELDS(ThemeWorkCertificateScene, m_backButton, m_themeWorkNameText, m_playerIcon, m_playerNameText, m_commentText, m_finishedAtText,
                    m_tweenCertificatePlayer, m_tweenCertificateSeals, m_skipButton)
};

}  // namespace MyProject
