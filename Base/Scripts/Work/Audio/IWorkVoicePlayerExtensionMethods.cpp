/*
 * Starts voices on a work voice player and returns tasks that end when the player has finished.
 * Each PlayAndWait overload calls the player's own play method first, then hands the resulting
 * task to WaitAfter, which awaits the play and after it the player's end. The player is passed on
 * by pointer and not owned, so it must outlive the returned task.
 */
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"

namespace MyProject::IWorkVoicePlayerExtensionMethods {

namespace {
// Both the play and the wait go through the player, so the one wait covers a single voice and a list.
Platform::Task<> WaitAfter(IWorkVoicePlayer* player, Platform::Task<float> play) {
    // The float the play yields is dropped; an exception from the play leaves here and skips the
    // wait for the end.
    co_await std::move(play);
    // Asked for only after the play has completed, so the task reflects what the player is doing
    // by then.
    Platform::Task<> end = player->Task();
    co_await std::move(end);
}
}  // namespace

void PlayIf(IWorkVoicePlayer& player, bool condition, std::string voiceFileName, bool isIgnoreTimeScale) {
    if (condition) player.Play(std::move(voiceFileName), isIgnoreTimeScale);
}

Platform::Task<> PlayAndWaitAsync(IWorkVoicePlayer& player, std::string voiceFileName, bool isIgnoreTimeScale) {
    return WaitAfter(&player, player.PlayAsync(std::move(voiceFileName), isIgnoreTimeScale));
}

Platform::Task<> PlayAndWaitAsync(IWorkVoicePlayer& player, std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    return WaitAfter(&player, player.PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale));
}

Platform::Task<> PlayAndWaitAsync(IWorkVoicePlayer& player, const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale) {
    return WaitAfter(&player, player.PlayAsync(hasVoiceFileName, isIgnoreTimeScale));
}

// The condition is passed on rather than tested here, because returning early on false would also
// skip the wait for the end.
Platform::Task<> PlayAndWaitIfAsync(IWorkVoicePlayer& player, bool condition, std::string voiceFileName, bool isIgnoreTimeScale) {
    return WaitAfter(&player, player.PlayIfAsync(condition, std::move(voiceFileName), isIgnoreTimeScale));
}

Platform::Task<> PlayAndWaitIfAsync(IWorkVoicePlayer& player, bool condition, std::vector<std::string> voiceFileNames,
                                    bool isIgnoreTimeScale) {
    return WaitAfter(&player, player.PlayIfAsync(condition, std::move(voiceFileNames), isIgnoreTimeScale));
}

Platform::Task<> PlayAndWaitIfAsync(IWorkVoicePlayer& player, bool condition, const IHasVoiceFileName& hasVoiceFileName,
                                    bool isIgnoreTimeScale) {
    return WaitAfter(&player, player.PlayIfAsync(condition, hasVoiceFileName, isIgnoreTimeScale));
}

void PlayAnswerSe(IWorkVoicePlayer& player, bool isCorrect) {
    player.Stop();
    SeTypeExtensionMethods::Play(isCorrect ? SeTypeExtensionMethods::SeType::CORRECT : SeTypeExtensionMethods::SeType::IN_CORRECT);
}

}  // namespace MyProject::IWorkVoicePlayerExtensionMethods
