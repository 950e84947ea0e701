#pragma once
#include "Platform/Tween/Ease.h"

namespace MyProject {

// Timing of every dialog's open and close.
struct DialogAnimationSetting final {
    static constexpr float IN_DURATION = 0.2f;
    // Local Y of the window when the open starts; the open always ends at 0.
    static constexpr float IN_MOVE_FROM = 30.0f;
    static constexpr Platform::Ease IN_MOVE_EASE = Platform::Ease::OutSine;
    static constexpr Platform::Ease IN_FADE_EASE = Platform::Ease::OutSine;
    static constexpr float OUT_DURATION = 0.1f;
    static constexpr Platform::Ease OUT_FADE_EASE = Platform::Ease::OutSine;
};

}  // namespace MyProject
