#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform {
class AudioClip;
class Component;
}
namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

class IStoppableVoice;

// The voice player of one work controller. Work voices are exclusive across the scene: every play
// first stops this player and sends StopWorkVoiceSignal; that signal and BeginDragSignal stop it
// without sending again. Lives as long as its owner: the owner's destruction disposes it.
class WorkVoicePlayer final : public IWorkVoicePlayer, public Sorvel::IDisposable, public std::enable_shared_from_this<WorkVoicePlayer> {
public:
    // `stoppableVoice` (may be null) is silenced by every stop too. A component is skipped once destroyed;
    // anything else must outlive the owner.
    static std::shared_ptr<WorkVoicePlayer> Create(Platform::Component* component, IStoppableVoice* stoppableVoice = nullptr);

    using IWorkVoicePlayer::PlayAsync;
    Platform::Task<> Task() override;
    float Length() const override { return m_length; }
    Platform::Task<float> PlayAsync(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) override;
    Platform::Task<float> PlayAsync(std::string voiceFileName, bool isIgnoreTimeScale) override;
    void Stop() override;
    void Stop(bool isWithoutSignal);
    void StopWithoutSignal();
    // A stop with the signal.
    void Dispose() override;

private:
    WorkVoicePlayer(Platform::Component* component, IStoppableVoice* stoppableVoice);
    static Platform::Task<> PlayListAsync(std::weak_ptr<WorkVoicePlayer> weak, std::vector<std::shared_ptr<Platform::AudioClip>> clips,
                                          Platform::CancellationToken token, bool isIgnoreTimeScale,
                                          std::shared_ptr<Platform::TaskCompletionSource<void>> tcs);
    void CancelCompletion();

    Platform::Ref<Platform::Component> m_component;
    IStoppableVoice* m_stoppableVoice;
    Platform::Ref<Platform::Object> m_stoppableVoiceObject;
    bool m_isStoppableVoiceObject = false;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_handle;
    std::optional<Platform::CancellationTokenSource> m_cts;
    std::shared_ptr<Platform::TaskCompletionSource<void>> m_tcs;
    float m_length = 0;
    // Counts plays that have something to play, so a voice whose load ends after a later play has
    // started is not left sounding beside it where no stop can reach it.
    uint64_t m_playCount = 0;
};

}  // namespace MyProject
