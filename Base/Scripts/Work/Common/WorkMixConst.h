#pragma once
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Timings shared by the works.
class WorkMixConst final {
public:
    WorkMixConst() = delete;

    static constexpr float TARGET_SPRITE_PLAY_CORRECT_INTERVAL = 0.125f;
    static constexpr float DELAY_SECONDS = 1.0f;
    static constexpr float MOVE_SECONDS = 0.75f;

    // The wait between the right-answer feedback and Answer(): 1 s of game time (0.5 s for the short
    // form), cancelled when the component goes; at once under the automatic-play test.
    static Platform::Task<> DelayCorrectSeconds(const Platform::Component* component);
    static Platform::Task<> DelayCorrectSecondsShort(const Platform::Component* component);
    // "Write it again", not awaited.
    static void PlayDrawVoice(const Platform::Component* component);
};

}  // namespace MyProject
