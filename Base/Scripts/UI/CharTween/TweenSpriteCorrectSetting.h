/*
 * Holds the default numbers of the two answer animations as plain records. PLATFORM_RECORD lists
 * the fields of a record by name, so a field added here has to go into that list as well.
 */
#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// The right-answer bounce.
struct TweenSpriteCorrectSetting {
    float MoveEndValue = 0.5f;
    float MoveDuration = 0.25f;
    Platform::Ease MoveEase = Platform::Ease::OutSine;
    int MoveLoops = 4;
    PLATFORM_RECORD(TweenSpriteCorrectSetting, MoveEndValue, MoveDuration, MoveEase, MoveLoops)
};

// The wrong-answer shake.
struct TweenSpriteIncorrectSetting {
    float RotationEndValue = 20.0f;
    float RotationDuration = 0.18f;
    Platform::Ease RotationEase = Platform::Ease::OutSine;
    PLATFORM_RECORD(TweenSpriteIncorrectSetting, RotationEndValue, RotationDuration, RotationEase)
};

}  // namespace MyProject
