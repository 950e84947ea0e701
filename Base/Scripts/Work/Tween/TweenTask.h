#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// The cover over the work area between two tasks: fades from `from` to `to`. Ends when the fade
// ends or the cover goes; at once under the automatic-play run.
class TweenTaskCover : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_delay = 0;
    float m_duration = 0;
    Platform::Ease m_ease = Platform::Ease::Linear;

protected:
    TweenTaskCover(float from, float to) : m_from(from), m_to(to) {}

private:
    float m_from;
    float m_to;
};

// The cover fading away from the new task.
class TweenTaskIn final : public TweenTaskCover {
public:
    TweenTaskIn() : TweenTaskCover(1, 0) {}

private:
    PLATFORM_FIELDS(TweenTaskIn, m_spriteRenderer, m_delay, m_duration, m_ease)
};

// The cover fading in over the finished task.
class TweenTaskOut final : public TweenTaskCover {
public:
    TweenTaskOut() : TweenTaskCover(0, 1) {}

private:
    PLATFORM_FIELDS(TweenTaskOut, m_spriteRenderer, m_delay, m_duration, m_ease)
};

}  // namespace MyProject
