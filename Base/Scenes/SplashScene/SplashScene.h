#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/SplashScene/SplashSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class PlayerData;
class UserData;

// The first scene of every start: under the white cover it greets, starts the player-data layer, shows
// its picture between two white fades and meanwhile reads the account, its children and the bundle
// index; then it opens the title with what it read.
class SplashScene final : public MenuSceneBase<SplashScene, SplashSceneData> {
public:
    static constexpr const char* LOADED_MARK = "splash_loaded";
    static constexpr const char* ANIMATION_END_MARK = "splash_animation_end";

    Platform::Task<void> PlayVoiceAsync();
    Platform::Task<std::shared_ptr<UserData>> InitializeUserDataManagerAsync(bool isLocal);
    Platform::Task<void> PlayEffectAsync();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    void ReleaseConnectingIndicator();

    // A voice file under the voice folder (spoken when no recording ships).
    std::string m_quorvelAudioClip = "common/welcome";
    float m_iosVolume = 1.0f;
    float m_androidVolume = 1.0f;
    float m_fadeInDelay = 0.2f;
    float m_duration = 1.5f;
    float m_voiceDelay = 0.3f;

    std::vector<std::shared_ptr<PlayerData>> m_playerDatas;
    std::shared_ptr<Sorvel::IDisposable> m_connectingIndicator;

public:
    PLATFORM_FIELDS(SplashScene, m_quorvelAudioClip, m_iosVolume, m_androidVolume, m_fadeInDelay, m_duration, m_voiceDelay)
};

}  // namespace MyProject
