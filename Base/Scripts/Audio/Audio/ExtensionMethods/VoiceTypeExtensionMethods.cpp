/*
 * Finds the row of a voice kind and plays its file at the row's own correction volume. A missing
 * row is an error when the name is asked for, but while playing it costs a log line and the work
 * goes on. Callers that await the handle must allow for null, which NONE gives.
 */
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

namespace MyProject::VoiceTypeExtensionMethods {

std::string GetVoiceFileName(VoiceType type) {
    auto row = AudioSeam::FindByVoiceType(type);
    if (!row) throw Platform::InvalidOperationException(std::string("No voice row for ") + AudioSeam::ToString(type));
    return row->AudioClipFileName;
}

Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayAsync(VoiceType type, const Platform::Component* component,
                                                                        bool isIgnoreTimeScale) {
    if (type == VoiceType::NONE) co_return nullptr;
    auto row = AudioSeam::FindByVoiceType(type);
    if (!row) {
        Platform::Log::Warning(std::string("「") + AudioSeam::ToString(type) + "」に紐づく voice マスタの検索に失敗しました");
        co_return Sorvel::StoppableAudioHandle::Empty();
    }
    co_return co_await VoicePlayer::PlayAsync(component, row->AudioClipFileName, row->CorrectionVolume, isIgnoreTimeScale);
}

void Play(VoiceType type, const Platform::Component* component, bool isIgnoreTimeScale) {
    // The task is a parameter, not a capture: the coroutine then owns it after the lambda object
    // itself is gone. Dropped failures include cancellation.
    [](Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play) -> Platform::Task<void> {
        try {
            co_await play;
        } catch (...) {
        }
    }(PlayAsync(type, component, isIgnoreTimeScale)).Forget();
}

}  // namespace MyProject::VoiceTypeExtensionMethods
