#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A work's voice player as the text tweens use it: plays one voice or a list one after another and
// tells the length of what it started last.
class IWorkVoicePlayer {
public:
    virtual ~IWorkVoicePlayer() = default;
    // Seconds of the voice (or list) started last; 0 before any.
    virtual float Length() const = 0;
    // Ends once playing has started, with Length. An empty list changes nothing and yields 0.
    virtual Platform::Task<float> PlayAsync(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) = 0;
    // A blank name changes nothing and yields 0.
    virtual Platform::Task<float> PlayAsync(std::string voiceFileName, bool isIgnoreTimeScale) = 0;
};

}  // namespace MyProject
