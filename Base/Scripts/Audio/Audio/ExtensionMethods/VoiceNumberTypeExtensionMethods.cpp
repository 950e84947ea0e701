/*
 * Builds voice file names from a number and plays them through VoicePlayer. A plain reading goes
 * from number to name to a task whose result is dropped, so the caller learns nothing of a
 * failure. The connect-the-dots path returns its task instead, which leaves the handle and the
 * failures to the caller.
 */
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include <cstdio>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"

namespace MyProject::VoiceNumberTypeExtensionMethods {

namespace {
std::string Format(const char* format, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}
}  // namespace

std::string GetVoiceFileName(int number) { return VoiceNumberUtils::GetVoiceFileName(number); }

// The piece recordings sit 43 places further on in the common set: piece 5 gives
// "common/048_common.ogg".
std::string GetPieceVoiceFileName(int number) { return Format("common/%03d_common.ogg", number + 43); }

std::string GetConnectTheDotsVoiceFileName(int number) { return Format("number/%03d_number.ogg", number); }

Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayConnectTheDotsAsync(int number, const Platform::Component* component) {
    return VoicePlayer::PlayAsync(component, GetConnectTheDotsVoiceFileName(number), VoicePlayer::DEFAULT_CORRECTION_VOLUME);
}

void Play(const Platform::Component* component, int number, bool isIgnoreTimeScale) {
    auto name = GetVoiceFileName(number);
    // An empty name stands for a number without a reading, so the player is not asked to load it.
    if (name.empty()) return;
    [](Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play) -> Platform::Task<void> {
        try {
            co_await play;
        } catch (...) {
        }
    }(VoicePlayer::PlayAsync(component, name, VoicePlayer::DEFAULT_CORRECTION_VOLUME, isIgnoreTimeScale)).Forget();
}

void Play(const Platform::Component* component, int number, IStoppableVoice* stoppableVoice, bool isIgnoreTimeScale) {
    // Comes before the name is looked up, so a number without a reading still silences the old
    // voice.
    if (stoppableVoice) stoppableVoice->Stop();
    Play(component, number, isIgnoreTimeScale);
}

}  // namespace MyProject::VoiceNumberTypeExtensionMethods
