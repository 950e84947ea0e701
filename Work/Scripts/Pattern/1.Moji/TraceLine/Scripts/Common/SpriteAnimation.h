#pragma once
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::TraceLine {

// Flips a renderer through its frames, one every animationSeconds, over and over while isLoop is
// set; the line pictures use it for their small twinkles.
class SpriteAnimation final : public Platform::Component {
public:
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;
    std::vector<Platform::AssetRef<Platform::Sprite>> sprites;
    float animationSeconds = 0.5f;
    bool isLoop = true;

    // One frame of deltaSeconds: the next frame shows once the time since the last change passes
    // animationSeconds, wrapping after the last.
    void Advance(float deltaSeconds);
    int CurrentSpriteIndex() const { return _currentSpriteIndex; }

    void Update() override;

private:
    float _currentTime = 0.0f;
    int _currentSpriteIndex = 0;

public:
    PLATFORM_FIELDS(SpriteAnimation, spriteRenderer, sprites, animationSeconds, isLoop)
};

}  // namespace MyProject::TraceLine
