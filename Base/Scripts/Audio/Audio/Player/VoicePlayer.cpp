/*
 * Loads voices by file name and plays them on a pool, with synthesized speech standing in where a
 * recording is missing. The overloads reduce their arguments to a name and a cancellation token
 * and meet in Load, which answers from the clip table, joins a load under way or starts one.
 * LoadInto does the loading and passes the result to those waiting through a shared LoadSource.
 * Two tables keep this in order: m_loading for paths in progress and m_audioClipTable for finished
 * clips.
 */
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioResourceName.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include <exception>
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Audio/TextToSpeech/SpokenText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/TextToSpeech.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(VoicePlayer, VoicePlayer);

namespace {

bool HasExtension(const std::string& name) {
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    // A dot in a folder name is no extension: "v1.2/yes" has its last dot before the slash and
    // gets ".mp3" added, while "v1/yes.ogg" stays as it is.
    if (slash != std::string::npos && dot < slash) return false;
    return dot + 1 < name.size();
}


Platform::CancellationToken OwnerToken(const Platform::Component* component) {
    // Without an owner the token is already cancelled, so the component overloads that check it
    // throw instead of loading for nobody.
    if (!component) return Platform::CancellationToken::Canceled();
    return Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(component);
}
}  // namespace

void VoicePlayer::SetInstance(Platform::Node* node, VoicePlayer* player) { InstanceSlot<VoicePlayer>::Set(node, player); }

VoicePlayer* VoicePlayer::Instance() { return InstanceSlot<VoicePlayer>::Get(); }

void VoicePlayer::SetOptionVolume(float optionVolume) {
    if (auto* p = Instance()) p->m_optionVolume = optionVolume;
}

std::string VoicePlayer::GetAudioClipPath(const std::string& audioClipFileName) {
    std::string path = VOICE_ROOT + audioClipFileName;
    // "yes" and "yes.mp3" end up as the same path and so share one table entry.
    if (!HasExtension(audioClipFileName)) path += ".mp3";
    return path;
}

std::string VoicePlayer::GetAudioClipPath(const IHasVoiceFileName& holder) { return GetAudioClipPath(holder.VoiceFileName()); }

Platform::Task<VoicePlayer::ClipPtr> VoicePlayer::LoadAsync(const Platform::Component* component, const IHasVoiceFileName& holder) {
    // The name is taken from the holder before the load begins, so the holder need not live until
    // it ends.
    return LoadAsync(component, holder.VoiceFileName());
}

Platform::Task<std::vector<VoicePlayer::ClipPtr>> VoicePlayer::LoadAsync(const Platform::Component* component,
                                                                         const std::vector<const IHasVoiceFileName*>& holders) {
    auto token = OwnerToken(component);
    // Checked before the first load is started, so an owner that has gone causes no work.
    token.ThrowIfCancellationRequested();
    std::vector<Platform::Task<ClipPtr>> loads;
    loads.reserve(holders.size());
    for (const auto* holder : holders) {
        // A null holder still takes a place, filled with a null clip, so result i belongs to
        // holder i.
        if (holder) loads.push_back(LoadAsync(holder->VoiceFileName(), token));
        else loads.push_back(Platform::Tasks::FromResult<ClipPtr>(nullptr));
    }
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

Platform::Task<VoicePlayer::HandlePtr> VoicePlayer::PlayAsync(const Platform::Component* component, const IHasVoiceFileName& holder,
                                                              std::optional<float> correctionVolume, bool isIgnoreTimeScale) {
    return PlayAsync(component, holder.VoiceFileName(), correctionVolume, isIgnoreTimeScale);
}

Platform::Task<VoicePlayer::ClipPtr> VoicePlayer::LoadAsync(std::string audioClipFileName, Platform::CancellationToken cancellationToken) {
    auto* player = Instance();
    // Without a registered player the result is a null clip, not an exception; the play methods
    // turn that into the empty handle.
    if (!player) co_return nullptr;
    co_return co_await player->Load(std::move(audioClipFileName), std::move(cancellationToken));
}

Platform::Task<VoicePlayer::ClipPtr> VoicePlayer::LoadAsync(const Platform::Component* component, std::string audioClipFileName) {
    auto token = OwnerToken(component);
    token.ThrowIfCancellationRequested();
    co_return co_await LoadAsync(std::move(audioClipFileName), std::move(token));
}

Platform::Task<std::vector<VoicePlayer::ClipPtr>> VoicePlayer::LoadAsync(const Platform::Component* component,
                                                                         std::vector<std::string> voiceFileNames) {
    auto token = OwnerToken(component);
    token.ThrowIfCancellationRequested();
    std::vector<Platform::Task<ClipPtr>> loads;
    loads.reserve(voiceFileNames.size());
    // The names are moved out of the vector, which is the coroutine's own copy, while the token is
    // shared by all the loads.
    for (auto& name : voiceFileNames) loads.push_back(LoadAsync(std::move(name), token));
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

Platform::Task<VoicePlayer::ClipPtr> VoicePlayer::Load(std::string audioClipFileName, Platform::CancellationToken cancellationToken) {
    // Comes before the table lookup, so a cancelled caller gets the exception even for a clip
    // already loaded.
    cancellationToken.ThrowIfCancellationRequested();
    const std::string path = GetAudioClipPath(audioClipFileName);
    if (auto it = m_audioClipTable.find(path); it != m_audioClipTable.end()) co_return it->second.clip;
    // One load per path: a second request waits for the first instead of speaking the text twice.
    std::shared_ptr<LoadSource> source;
    if (auto it = m_loading.find(path); it != m_loading.end()) {
        source = it->second;
    } else {
        source = std::make_shared<LoadSource>();
        // Must be entered before LoadInto runs: that removes the entry when it ends, and if it
        // ended at once, an entry made afterwards would stay behind as a load in progress.
        m_loading[path] = source;
        LoadInto(Platform::Ref<VoicePlayer>(this), audioClipFileName, path, source).Forget();
    }
    Platform::Ref<VoicePlayer> self(this);
    // The caller's cancellation abandons the wait; the load belongs to the player and runs on, but
    // only a caller that saw it through keeps its clip.
    Entry entry = co_await Platform::AttachExternalCancellation(source->GetTask(), cancellationToken);
    // The owner may have gone in the frame the clip arrived, before its cancellation was delivered.
    cancellationToken.ThrowIfCancellationRequested();
    // A null clip is not kept, so a voice that could not be found or spoken is tried again on the
    // next request. The entry also holds the loader's handle, if there is one, next to the clip.
    if (auto* p = self.Get(); p && entry.clip) p->m_audioClipTable[path] = entry;
    co_return entry.clip;
}

// Brings one path to a result for all who wait on it. It tries the recording first, then the text
// spoken by the device, then silence. Every way out removes the path from m_loading and completes
// the source; a path that skipped the second would leave the waiters hanging.
Platform::Task<void> VoicePlayer::LoadInto(Platform::Ref<VoicePlayer> self, std::string fileName, std::string path,
                                           std::shared_ptr<LoadSource> result) {
    auto finish = [&](ClipPtr clip, std::shared_ptr<Sorvel::IAssetLoaderHandle<Platform::AudioClip>> handle) {
        // The path is removed before the result is set, as a waiter resumed by the result may ask
        // for the same path straight away.
        if (auto* p = self.Get()) p->m_loading.erase(path);
        result->TrySetResult(Entry{std::move(handle), std::move(clip)});
    };
    try {
        auto* player = self.Get();
        // Cancellation raised here is caught at the end of this method and reaches the waiters
        // through the source.
        if (!player) throw Platform::OperationCanceledException();
        auto handle = AssetLoader::LoadFromResourcesAsync<Platform::AudioClip>(player, AudioResourceName(path), true);
        auto recorded = co_await handle->Task();
        if (recorded) {
            finish(std::move(recorded), std::move(handle));
            co_return;
        }
        // No recording came with this handle, so it is released before the text is tried; the
        // entry for a spoken clip carries a null handle.
        handle->Dispose();
        if (!self) throw Platform::OperationCanceledException();
        // Searched by the name the caller gave, without the voice root or an added extension.
        auto text = VoiceTextTable::Find(fileName);
        // A missing voice is a warning, not an error: an error opens the error dialog and ends the work,
        // while the instruction it would have spoken is on screen.
        if (!text) {
            Platform::Log::Warning("「" + fileName + "」の voice が見つかりません (録音もテキストもありません)");
            finish(nullptr, nullptr);
            co_return;
        }
        ClipPtr spoken;
        try {
            // Bound to the player's own lifetime, not to a caller's token, because several callers
            // may be waiting for this one clip.
            spoken = co_await Platform::TextToSpeech::SynthesizeToClipAsync(SpokenText::ForSpeech(*text), self->transform()->DestroyToken());
        } catch (const Platform::OperationCanceledException&) {
            // Rethrown so that the handler below does not log it as a failed synthesis and pass it
            // on as a silent voice.
            throw;
        } catch (const std::exception& e) {
            // Without a speech engine the voice stays silent; the caller must not stall on it.
            Platform::Log::Warning("「" + fileName + "」の音声合成に失敗しました: " + e.what());
        }
        // After a failed synthesis the clip is null here; the waiters still complete, and playing
        // it gives the empty handle.
        finish(std::move(spoken), nullptr);
    } catch (...) {
        if (auto* p = self.Get()) p->m_loading.erase(path);
        // Passes the failure to the waiters. With the path already removed, the next request
        // begins a new load instead of joining the failed one.
        result->TrySetException(std::current_exception());
    }
}

VoicePlayer::HandlePtr VoicePlayer::PlayClip(const ClipPtr& clip, std::optional<float> correctionVolume) {
    auto* pool = m_audioSource.Get();
    // A missing clip or pool gives the empty handle, so a caller can stop the result without
    // testing for null.
    if (!clip || !pool) return Sorvel::StoppableAudioHandle::Empty();
    // An option volume of 0.5 and a correction of 0.8 give 0.4; without a correction the default
    // takes its place.
    const float volume = m_optionVolume * correctionVolume.value_or(DEFAULT_CORRECTION_VOLUME);
    return pool->Play(clip, volume);
}

VoicePlayer::HandlePtr VoicePlayer::Play(const ClipPtr& clip, std::optional<float> correctionVolume, bool) {
    auto* player = Instance();
    if (!player) return Sorvel::StoppableAudioHandle::Empty();
    return player->PlayClip(clip, correctionVolume);
}

Platform::Task<VoicePlayer::HandlePtr> VoicePlayer::PlayAsync(std::string audioClipFileName, Platform::CancellationToken cancellationToken,
                                                              std::optional<float> correctionVolume, bool isIgnoreTimeScale) {
    // Tested before loading, so that no token is examined when there is no player. Play looks the
    // player up again, since it may have gone during the load.
    if (!Instance()) co_return Sorvel::StoppableAudioHandle::Empty();
    auto clip = co_await LoadAsync(std::move(audioClipFileName), std::move(cancellationToken));
    co_return Play(clip, correctionVolume, isIgnoreTimeScale);
}

Platform::Task<VoicePlayer::HandlePtr> VoicePlayer::PlayAsync(const Platform::Component* component, std::string audioClipFileName,
                                                              std::optional<float> correctionVolume, bool isIgnoreTimeScale) {
    auto token = OwnerToken(component);
    // An owner that is null or already destroyed ends the task with a cancellation, not with the
    // empty handle.
    token.ThrowIfCancellationRequested();
    co_return co_await PlayAsync(std::move(audioClipFileName), std::move(token), correctionVolume, isIgnoreTimeScale);
}

Platform::Task<VoicePlayer::HandlePtr> VoicePlayer::PlayIfAsync(bool conditional, const Platform::Component* component,
                                                                std::string audioClipFileName, std::optional<float> correctionVolume,
                                                                bool isIgnoreTimeScale) {
    // Decided before the owner is looked at, so a false condition gives the empty handle even for
    // a null component.
    if (!conditional) co_return Sorvel::StoppableAudioHandle::Empty();
    co_return co_await PlayAsync(component, std::move(audioClipFileName), correctionVolume, isIgnoreTimeScale);
}

void VoicePlayer::Play(const Platform::Component* component, std::string audioClipFileName, bool isIgnoreTimeScale) {
    // The wrapper takes the task as a parameter so that it lives in the coroutine until the voice
    // has started. Whatever the load throws ends here, including the cancellation for an owner
    // that has gone.
    [](Platform::Task<HandlePtr> play) -> Platform::Task<void> {
        try {
            co_await play;
        } catch (...) {
        }
    }(PlayAsync(component, std::move(audioClipFileName), std::nullopt, isIgnoreTimeScale)).Forget();
}

}  // namespace MyProject
