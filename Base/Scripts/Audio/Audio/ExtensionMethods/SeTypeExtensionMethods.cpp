/*
 * Looks up the clip path and volume correction of a sound effect kind and hands them to SePlayer,
 * either awaited or started and forgotten.
 */
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Platform/Core/Log.h"

namespace MyProject::SeTypeExtensionMethods {

Platform::Task<void> PlayAsync(SeType type) {
    if (type == SeType::NONE) co_return;
    auto row = AudioSeam::FindBySeType(type);
    if (!row) {
        Platform::Log::Warning(std::string("「") + AudioSeam::ToString(type) + "」に紐づく se マスタの検索に失敗しました");
        co_return;
    }
    co_await SePlayer::PlayAsync(row->AudioClipPath, row->CorrectionVolume);
}

void Play(SeType type) {
    // The task is a parameter, not a capture, so the coroutine owns it after the temporary lambda
    // is gone. Exceptions end here, since nobody awaits the result.
    [](Platform::Task<void> play) -> Platform::Task<void> {
        try {
            co_await play;
        } catch (...) {
        }
    }(PlayAsync(type)).Forget();
}

void PlayIf(SeType type, bool conditional) {
    if (conditional) Play(type);
}

void Play(bool isCorrect) { Play(isCorrect ? SeType::CORRECT : SeType::IN_CORRECT); }

}  // namespace MyProject::SeTypeExtensionMethods
