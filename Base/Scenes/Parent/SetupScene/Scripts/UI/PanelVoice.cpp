/*
 * Keeps at most one voice per panel even though loading is asynchronous. Play stops the old voice
 * and starts a load stamped with the current generation; when the load completes, StartAsync keeps
 * the handle only if that stamp is still current.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/PanelVoice.h"
#include <optional>
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

namespace {
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void PanelVoice::Play(Platform::Component* panel, std::string fileName, std::function<bool()> stillWanted) {
    Stop();
    if (IsBlank(fileName)) return;
    StartAsync(panel, std::move(fileName), m_generation, std::move(stillWanted)).Forget();
}

void PanelVoice::Stop() {
    // Outdates loads still under way. If one voice loads as generation 1 and a second Play raises
    // the count to 2, the first fails the comparison on arrival and is disposed.
    ++m_generation;
    if (auto handle = std::move(m_handle)) handle->Dispose();
    m_handle = nullptr;
}

Platform::Task<void> PanelVoice::StartAsync(Platform::Component* panel, std::string fileName, uint64_t generation,
                                            std::function<bool()> stillWanted) {
    Platform::Ref<Platform::Component> owner(panel);
    Platform::Task<VoicePlayer::HandlePtr> play = VoicePlayer::PlayAsync(panel, std::move(fileName), std::nullopt, true);
    VoicePlayer::HandlePtr handle = co_await std::move(play);
    if (!handle) co_return;
    // The panel owns this object: once the panel is gone, only the voice may be touched.
    Platform::Component* alive = owner.Get();
    // The order matters: the generation is a member of this object, so it may be read only after
    // the panel is known to exist.
    if (!alive || generation != m_generation || !alive->GetNode()->ActiveInHierarchy() || (stillWanted && !stillWanted())) {
        handle->Dispose();
        co_return;
    }
    m_handle = std::move(handle);
}

}  // namespace MyProject
