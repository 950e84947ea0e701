/*
 * Steps a renderer through a list of pictures on a timer fed by the frame's delta time, by at most
 * one picture per call.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/SpriteAnimation.h"

#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::TraceLine {

PLATFORM_REGISTER_COMPONENT(SpriteAnimation, SpriteAnimation);

void SpriteAnimation::Advance(float deltaSeconds) {
    if (!isLoop) return;
    _currentTime += deltaSeconds;
    if (_currentTime <= animationSeconds) return;
    // The remainder carries over: at 0.5 seconds per picture, a total of 0.6 leaves 0.1 towards
    // the next change.
    _currentTime -= animationSeconds;
    if (sprites.empty()) return;
    _currentSpriteIndex = (_currentSpriteIndex + 1) % static_cast<int>(sprites.size());
    if (Platform::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSprite(sprites[static_cast<size_t>(_currentSpriteIndex)].Shared());
}

void SpriteAnimation::Update() { Advance(Platform::Time::deltaTime()); }

}  // namespace MyProject::TraceLine
