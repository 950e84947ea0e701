#pragma once
#include <glm/vec2.hpp>
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleDraggable.h"
#include "Base/Scripts/UI/Layout/ScreenRectTransform.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A uniform random float between two ends, both included.
struct RangeFloat {
    RangeFloat() = default;
    RangeFloat(float min, float max) : m_min(min), m_max(max) {}
    float m_min = 0.0f;
    float m_max = 0.0f;
    float ValueAtRandom() const;
    PLATFORM_RECORD(RangeFloat, m_min, m_max)
};

// Things that cross the title's sky again and again: each waits a random time, flies until it has left
// the screen, and starts over. A finger holding one stops it; let go, it flies on from there. They step
// on the unscaled clock.
class TitleFlyingMover : public Sorvel::CacheableBehaviour {
public:
    enum class State { IDLE, PLAY };

    State CurrentState() const { return m_state; }
    float CurrentDelay() const { return m_delay; }

protected:
    void Start() override { Ready(); }
    void Update() override;

    void Ready();
    // Where a new flight starts; r is uniform in 0..1.
    virtual void Place(float r) = 0;
    // One step of flight; true once the object has left the screen.
    virtual bool Fly(float deltaTime) = 0;

    glm::vec2 Position() const;
    void SetPosition(glm::vec2 position);

    Platform::Ref<ScreenRectTransform> m_screenRectTransform;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<TitleDraggable> m_draggable;
    RangeFloat m_delayRandom{1.0f, 3.0f};
    State m_state = State::IDLE;
    float m_elapsedTime = 0.0f;
    float m_delay = 0.0f;

public:
    PLATFORM_FIELDS(TitleFlyingMover, m_screenRectTransform, m_rectTransform, m_draggable, m_delayRandom)
};

// Flies from the left edge, in the lower half of the sky, until past the right or top edge.
class TweenAirplane final : public TitleFlyingMover {
protected:
    void Place(float r) override;
    bool Fly(float deltaTime) override;

private:
    glm::vec2 m_speed{240.0f, 60.0f};

public:
    PLATFORM_FIELDS_BASE(TweenAirplane, TitleFlyingMover, m_speed)
};

// Flies from the right edge, in the upper half of the sky, until past the left or bottom edge.
class TweenSwallow final : public TitleFlyingMover {
protected:
    void Place(float r) override;
    bool Fly(float deltaTime) override;

private:
    glm::vec2 m_speed{-280.0f, -30.0f};

public:
    PLATFORM_FIELDS_BASE(TweenSwallow, TitleFlyingMover, m_speed)
};

// Rises from the bottom edge at a random x, swaying around that x, until past the top edge. Dropped
// somewhere else, it sways around where it was dropped.
class TweenBalloon final : public TitleFlyingMover {
public:
    float BaseX() const { return m_baseX; }

protected:
    void Start() override;
    void Place(float r) override;
    bool Fly(float deltaTime) override;

private:
    float m_moveSpeed = 70.0f;
    float m_curveSpeed = 1.2f;
    float m_curveWidth = 60.0f;
    float m_baseX = 0.0f;

public:
    PLATFORM_FIELDS_BASE(TweenBalloon, TitleFlyingMover, m_moveSpeed, m_curveSpeed, m_curveWidth)
};

// Drifts right and comes back in from the left, shown in whole pixels.
class TweenCloud final : public Sorvel::CacheableBehaviour {
public:
    // Where it has drifted to, between the pixels it is shown at.
    float DriftX() const { return m_x; }

protected:
    void Update() override;

private:
    Platform::Ref<ScreenRectTransform> m_screenRectTransform;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<TitleDraggable> m_draggable;
    float m_speed = 20.0f;
    float m_x = 0.0f;
    float m_shownX = 0.0f;
    bool m_hasShown = false;

public:
    PLATFORM_FIELDS(TweenCloud, m_screenRectTransform, m_rectTransform, m_draggable, m_speed)
};

}  // namespace MyProject
