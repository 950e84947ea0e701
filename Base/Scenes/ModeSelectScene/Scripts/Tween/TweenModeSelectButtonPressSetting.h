#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// How far and how springy the mode buttons grow while pressed; shared by every button.
class TweenModeSelectButtonPressSetting final : public Sorvel::CacheableBehaviour {
public:
    float DefaultScale = 1.0f;
    float TargetScale = 1.1f;
    float Deceleration = 0.6f;
    float Friction = 0.3f;

    PLATFORM_FIELDS(TweenModeSelectButtonPressSetting, DefaultScale, TargetScale, Deceleration, Friction)
};

}  // namespace MyProject
