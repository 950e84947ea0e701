/*
 * Starts a voice in the background and decides on its arrival whether it may stay. Play and Stop
 * raise a generation number in the shared slot, and a start carries the number it was given; a
 * mismatch means it has been overtaken.
 */
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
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

void OwnedVoice::Play(const Platform::Component* owner, std::string fileName, std::function<bool()> stillWanted, bool isIgnoreTimeScale) {
    Stop();
    // Follows the stop, so a blank name works as a plain Stop.
    if (IsBlank(fileName)) return;
    StartAsync(owner, std::move(fileName), isIgnoreTimeScale, m_slot, m_slot->generation, std::move(stillWanted)).Forget();
}

void OwnedVoice::Stop() {
    ++m_slot->generation;
    // The move empties the slot before Dispose runs, so IsPlaying is already false during it.
    if (auto handle = std::move(m_slot->handle)) handle->Dispose();
    m_slot->handle = nullptr;
}

Platform::Task<void> OwnedVoice::StartAsync(const Platform::Component* owner, std::string fileName, bool isIgnoreTimeScale, std::shared_ptr<Slot> slot,
                                            uint64_t generation, std::function<bool()> stillWanted) {
    Platform::Ref<Platform::Component> ownerRef(const_cast<Platform::Component*>(owner));
    Platform::Task<VoicePlayer::HandlePtr> play = VoicePlayer::PlayAsync(owner, std::move(fileName), std::nullopt, isIgnoreTimeScale);
    VoicePlayer::HandlePtr handle = co_await std::move(play);
    if (!handle) co_return;
    Platform::Component* alive = ownerRef.Get();
    // Play A starts with generation 1 and Play B with 2; when A arrives late, 1 differs from 2 and
    // its handle is disposed.
    if (!alive || generation != slot->generation || !alive->GetNode()->ActiveInHierarchy() || (stillWanted && !stillWanted())) {
        handle->Dispose();
        co_return;
    }
    slot->handle = std::move(handle);
}

}  // namespace MyProject
