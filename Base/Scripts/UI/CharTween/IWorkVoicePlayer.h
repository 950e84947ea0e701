#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IHasVoiceFileName;

// A work's voice player: plays one voice or a list one after another, tells the length of what it
// started last and when it ends. A form implements the six core members; the rest is the same for
// every form and is built on them.
class IWorkVoicePlayer {
public:
    virtual ~IWorkVoicePlayer() = default;
    // The end of the current voice or list; completed when nothing plays. Cancelled when the list
    // it stands for is stopped.
    virtual Platform::Task<> Task() = 0;
    // Seconds of the voice (or list) started last; 0 before any. A stop leaves it.
    virtual float Length() const = 0;
    // Ends once playing has started, with Length. An empty list changes nothing and yields 0.
    virtual Platform::Task<float> PlayAsync(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) = 0;
    // A blank name changes nothing and yields 0.
    virtual Platform::Task<float> PlayAsync(std::string voiceFileName, bool isIgnoreTimeScale) = 0;
    // Stops what plays and tells every other work voice to stop.
    virtual void Stop() = 0;

    Platform::Task<float> PlayAsync(std::string voiceFileName) { return PlayAsync(std::move(voiceFileName), false); }
    Platform::Task<float> PlayAsync(std::vector<std::string> voiceFileNames) { return PlayAsync(std::move(voiceFileNames), false); }
    Platform::Task<float> PlayAsync(const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale = false);
    template <class R>
    Platform::Task<float> PlayAllAsync(const R& hasVoiceFileNames, bool isIgnoreTimeScale = false) {
        return PlayAsync(IHasVoiceFileNameExtensionMethods::GetVoiceFileNames(hasVoiceFileNames), isIgnoreTimeScale);
    }

    // Started without waiting; a failure other than cancellation reaches the error handler.
    void Play(std::string voiceFileName, bool isIgnoreTimeScale = false);
    void Play(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale = false);
    void Play(const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale = false);
    template <class R>
    void PlayAll(const R& hasVoiceFileNames, bool isIgnoreTimeScale = false) {
        Play(IHasVoiceFileNameExtensionMethods::GetVoiceFileNames(hasVoiceFileNames), isIgnoreTimeScale);
    }

    // A false condition yields 0 and leaves the current voice playing.
    Platform::Task<float> PlayIfAsync(bool condition, std::string voiceFileName, bool isIgnoreTimeScale = false);
    Platform::Task<float> PlayIfAsync(bool condition, std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale = false);
    Platform::Task<float> PlayIfAsync(bool condition, const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale = false);

    // Each voice to its end, then `interval` seconds of game time before the next (none after the
    // last). A stopped voice ends only itself. Cancelled when `component` goes during an interval.
    Platform::Task<> PlayIntervalAsync(const Platform::Component* component, std::vector<std::string> voiceFileNames, float interval,
                                       bool isIgnoreTimeScale = false);

    // Plays the whole list and waits for its end; under the automatic-play run it only starts it.
    Platform::Task<> PlayForWorkAgingTestAsync(std::vector<std::string> voiceFileNames);
    Platform::Task<> PlayForWorkAgingTestAsync(std::string voiceFileName);
    Platform::Task<> PlayForWorkAgingTestAsync(const IHasVoiceFileName& hasVoiceFileName);
};

}  // namespace MyProject
