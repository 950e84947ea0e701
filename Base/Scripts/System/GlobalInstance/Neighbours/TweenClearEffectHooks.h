#pragma once
#include <functional>
#include "Platform/Core/EngineLocal.h"

namespace MyProject {

// The two hooks the work clear effect calls; filled by the global instance at start-up.
class TweenClearEffectHooks final {
public:
    TweenClearEffectHooks() = delete;

    // Plays the cheer voice.
    static Platform::EngineLocal<std::function<void()>> OnPlayVoice;
    // Whether the automatic-play test is on.
    static Platform::EngineLocal<std::function<bool()>> OnIsAgingTest;
};

}  // namespace MyProject
