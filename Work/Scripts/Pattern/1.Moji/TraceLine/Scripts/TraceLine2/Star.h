#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {
enum class CommonSpriteColorType : int;
}

namespace MyProject::TraceLine2 {

// The star at the end of a stroke: it spins in the rocket's colour until the stroke is traced, then
// jumps, turns and fades away.
class Star final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float SPIN_SECONDS = 8.0f;

    void Setup(CommonSpriteColorType colorType);
    // Starts the star's hit animation and returns at once.
    void Play();
    bool IsPlayed() const { return m_isPlayed; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

private:
    Platform::Tween m_rotateTween;
    bool m_isPlayed = false;

public:
    PLATFORM_FIELDS(Star, m_spriteRenderer)
};

}  // namespace MyProject::TraceLine2
