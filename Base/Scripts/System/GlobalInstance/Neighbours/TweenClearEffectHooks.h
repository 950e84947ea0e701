#pragma once
#include <functional>

namespace MyProject {

// The two hooks the work clear effect calls; filled by the global instance at start-up.
class TweenClearEffectHooks final {
public:
    TweenClearEffectHooks() = delete;

    // Plays the cheer voice.
    static std::function<void()> OnPlayVoice;
    // Whether the automatic-play test is on.
    static std::function<bool()> OnIsAgingTest;
};

}  // namespace MyProject
