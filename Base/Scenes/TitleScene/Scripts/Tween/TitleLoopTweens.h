#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The title's looping scenery tweens. Each is built when its object wakes (the sun when it starts),
// runs forever on the unscaled clock and dies with its object.

// The earth turns and breathes; only its opaque pixels take taps.
class TweenEarth final : public Sorvel::CacheableBehaviour {
protected:
    void Awake() override;

private:
    float m_rotateEndValue = -360.0f;
    float m_rotateDuration = 30.0f;
    float m_scaleEndValue = 1.03f;
    float m_scaleDuration = 2.0f;
    Platform::Ease m_scaleEase = Platform::Ease::InOutSine;

public:
    PLATFORM_FIELDS(TweenEarth, m_rotateEndValue, m_rotateDuration, m_scaleEndValue, m_scaleDuration, m_scaleEase)
};

// The moon bobs down and back, then up and back.
class TweenMoon final : public Sorvel::CacheableBehaviour {
protected:
    void Awake() override;

private:
    float m_moveEndValue = 20.0f;
    float m_moveDuration = 1.6f;
    Platform::Ease m_moveEase = Platform::Ease::InOutSine;

public:
    PLATFORM_FIELDS(TweenMoon, m_moveEndValue, m_moveDuration, m_moveEase)
};

// Rocks one way and back, then the other way and back.
class TweenRocking : public Sorvel::CacheableBehaviour {
protected:
    Platform::Sequence BuildRocking();
    // One turn by `degrees` from where the rocking stands; eased and played out and back by the caller.
    virtual Platform::Tween Rock(float degrees);

    float m_rotateEndValue = 15.0f;
    float m_rotateDuration = 0.8f;
    Platform::Ease m_rotateEase = Platform::Ease::InOutSine;

public:
    PLATFORM_FIELDS(TweenRocking, m_rotateEndValue, m_rotateDuration, m_rotateEase)
};

// A star rocks out of step with the others: its rocking starts at a random point.
class TweenStar final : public TweenRocking {
protected:
    void Awake() override;

public:
    PLATFORM_FIELDS_BASE(TweenStar, TweenRocking)
};

// The title's name rocks from the start; only its opaque pixels take taps.
class TweenTitleLogo final : public TweenRocking {
public:
    // The rocking's angle, and the angle shown: turned only in steps that move its corners by whole pixels.
    float Angle() const { return m_angle; }
    float ShownAngle() const { return m_shownAngle; }

protected:
    void Awake() override;
    Platform::Tween Rock(float degrees) override;

private:
    void ShowAngle(float angle);

    float m_restAngle = 0.0f;
    float m_angle = 0.0f;
    float m_shownAngle = 0.0f;
    bool m_hasShown = false;

public:
    PLATFORM_FIELDS_BASE(TweenTitleLogo, TweenRocking)
};

// The sun flips now and then, never to the same look twice in a row.
class TweenSun final : public Sorvel::CacheableBehaviour {
public:
    int OldValue() const { return m_oldValue; }
    // An index 0 to 3 other than the last one.
    int NextValue();

protected:
    void Start() override;

private:
    float m_interval = 2.5f;
    int m_oldValue = 0;

public:
    PLATFORM_FIELDS(TweenSun, m_interval)
};

}  // namespace MyProject
