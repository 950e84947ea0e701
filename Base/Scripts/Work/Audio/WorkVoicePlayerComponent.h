#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Component.h"

namespace MyProject {

class WorkVoicePlayer;

// The work voice player as a template piece (header title, progress bar, listen buttons). Its player
// is made on first use, owned by this component and with no further voice to stop.
class WorkVoicePlayerComponent final : public Platform::Component, public IWorkVoicePlayer {
public:
    MyProject::WorkVoicePlayer& WorkVoicePlayer();

    using IWorkVoicePlayer::PlayAsync;
    using IWorkVoicePlayer::PlayIfAsync;
    // Completed before the first play.
    Platform::Task<> Task() override;
    // 0 before the first play.
    float Length() const override;
    Platform::Task<float> PlayAsync(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) override;
    Platform::Task<float> PlayAsync(std::string voiceFileName, bool isIgnoreTimeScale) override;
    void Stop() override;
    void Stop(bool isWithoutSignal);
    void StopWithoutSignal();

private:
    std::shared_ptr<MyProject::WorkVoicePlayer> m_workVoicePlayer;
};

}  // namespace MyProject
