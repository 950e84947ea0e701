/*
 * Builds the convenience calls of a voice player on its basic ones: PlayAsync for one name or
 * several, Task for the end of playback, and Stop. The forms taking an interface read the name out
 * and pass it on, and the Play forms start playback without waiting. The longer coroutines wait
 * twice, first for PlayAsync and then for Task, because the first wait alone does not cover the
 * voice's full length.
 */
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

Platform::Task<float> IWorkVoicePlayer::PlayAsync(const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale) {
    return PlayAsync(hasVoiceFileName.VoiceFileName(), isIgnoreTimeScale);
}

void IWorkVoicePlayer::Play(std::string voiceFileName, bool isIgnoreTimeScale) {
    PlayAsync(std::move(voiceFileName), isIgnoreTimeScale).Forget();
}

void IWorkVoicePlayer::Play(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale).Forget();
}

void IWorkVoicePlayer::Play(const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale) {
    Play(hasVoiceFileName.VoiceFileName(), isIgnoreTimeScale);
}

// A false condition yields a length of 0 and leaves the player alone, so a voice already playing
// is not disturbed.
Platform::Task<float> IWorkVoicePlayer::PlayIfAsync(bool condition, std::string voiceFileName, bool isIgnoreTimeScale) {
    if (!condition) return Platform::Tasks::FromResult(0.0f);
    return PlayAsync(std::move(voiceFileName), isIgnoreTimeScale);
}

Platform::Task<float> IWorkVoicePlayer::PlayIfAsync(bool condition, std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    if (!condition) return Platform::Tasks::FromResult(0.0f);
    return PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale);
}

// The name is read even when the condition is false.
Platform::Task<float> IWorkVoicePlayer::PlayIfAsync(bool condition, const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale) {
    return PlayIfAsync(condition, hasVoiceFileName.VoiceFileName(), isIgnoreTimeScale);
}

// Plays the names one at a time, each to its end, with a pause between neighbours: three names
// make two pauses, and an empty list ends at once.
Platform::Task<> IWorkVoicePlayer::PlayIntervalAsync(const Platform::Component* component, std::vector<std::string> voiceFileNames,
                                                     float interval, bool isIgnoreTimeScale) {
    // Fetched before the first wait, while the component is still there to ask. In this loop only
    // the pause receives it.
    auto token = Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(component);
    for (size_t i = 0; i < voiceFileNames.size(); ++i) {
        Platform::Task<float> play = PlayAsync(voiceFileNames[i], isIgnoreTimeScale);
        co_await std::move(play);
        Platform::Task<> end = Task();
        co_await std::move(end);
        // Leaves before the pause, so the task ends with the last voice and not an interval later.
        if (i + 1 == voiceFileNames.size()) break;
        // Game time, whatever the voices do: the pause belongs to the work's pace.
        auto pause = Platform::DelaySeconds(interval, false, Platform::PlayerLoopTiming::Update, token);
        co_await pause;
    }
}

// Silences the current voice first in either mode. With the aging test enabled it starts the
// voices and ends at once; otherwise it plays them regardless of time scale and ends when they do.
Platform::Task<> IWorkVoicePlayer::PlayForWorkAgingTestAsync(std::vector<std::string> voiceFileNames) {
    Stop();
    if (WorkAgingTest::IsEnable()) {
        Play(std::move(voiceFileNames));
        co_return;
    }
    Platform::Task<float> play = PlayAsync(std::move(voiceFileNames), true);
    co_await std::move(play);
    Platform::Task<> end = Task();
    co_await std::move(end);
}

// Wraps the name in a list of one, so single voices follow the same two paths.
Platform::Task<> IWorkVoicePlayer::PlayForWorkAgingTestAsync(std::string voiceFileName) {
    return PlayForWorkAgingTestAsync(std::vector<std::string>{std::move(voiceFileName)});
}

Platform::Task<> IWorkVoicePlayer::PlayForWorkAgingTestAsync(const IHasVoiceFileName& hasVoiceFileName) {
    return PlayForWorkAgingTestAsync(hasVoiceFileName.VoiceFileName());
}

}  // namespace MyProject
