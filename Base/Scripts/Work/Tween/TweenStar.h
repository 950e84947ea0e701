#pragma once
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

// The place in the header the star of a right answer flies to.
class TweenStarTarget final : public Sorvel::CacheableBehaviour {
public:
    glm::vec3 Position() { return position(); }
};

// Timings of the star's flight; heights are world y.
struct TweenStarSetting {
    float MoveInFrom() const { return m_moveInFrom; }
    float MoveInTo() const { return m_moveInTo; }
    float MoveInDuration() const { return m_moveInDuration; }
    Platform::Ease MoveInEase() const { return m_moveInEase; }
    float MoveOutDuration() const { return m_moveOutDuration; }
    float ScaleOutTo() const { return m_scaleOutTo; }
    Platform::Ease ScaleOutEase() const { return m_scaleOutEase; }
    Platform::Ease MoveOutEase() const { return m_moveOutEase; }
    float RotationInTo() const { return m_rotationInTo; }
    float RotationInDuration() const { return m_rotationInDuration; }
    Platform::Ease RotationInEase() const { return m_rotationInEase; }
    float RotationOutTo() const { return m_rotationOutTo; }
    Platform::Ease RotationOutEase() const { return m_rotationOutEase; }
    float StopDuration() const { return m_stopDuration; }

    float m_moveInFrom = -8;
    float m_moveInTo = 0;
    float m_moveInDuration = 0.2f;
    Platform::Ease m_moveInEase = Platform::Ease::OutSine;
    float m_moveOutDuration = 0.5f;
    float m_scaleOutTo = 0;
    Platform::Ease m_scaleOutEase = Platform::Ease::OutSine;
    Platform::Ease m_moveOutEase = Platform::Ease::OutSine;
    float m_rotationInTo = 360;
    float m_rotationInDuration = 0.5f;
    Platform::Ease m_rotationInEase = Platform::Ease::OutSine;
    float m_rotationOutTo = -360;
    Platform::Ease m_rotationOutEase = Platform::Ease::OutSine;
    float m_stopDuration = 0.4f;
    PLATFORM_RECORD(TweenStarSetting, m_moveInFrom, m_moveInTo, m_moveInDuration, m_moveInEase, m_moveOutDuration, m_scaleOutTo,
                    m_scaleOutEase, m_moveOutEase, m_rotationInTo, m_rotationInDuration, m_rotationInEase, m_rotationOutTo,
                    m_rotationOutEase, m_stopDuration)
};

}  // namespace MyProject

namespace MyProject::WorkCommon {

// The star of a right answer: rises spinning into the middle, holds, then flies to the header
// target shrinking to nothing.
class TweenStar final : public Sorvel::CacheableBehaviour {
public:
    // Ends when the star has arrived and vanished; at once under the automatic-play run.
    Platform::Task<> PlayAsync();
    TweenStarTarget* Target() const { return m_tweenStarTarget.Get(); }

    TweenStarSetting m_setting;
    Platform::Ref<Sorvel::DefaultTransform> m_defaultTransform;
    // Empty in the template: the first target in the loaded scenes, inactive ones included.
    Platform::Ref<TweenStarTarget> m_tweenStarTarget;

protected:
    void Awake() override;

private:
    Sorvel::DefaultTransform* Defaults();
    TweenStarTarget* FindTarget();
    Platform::Sequence m_sequence;
    PLATFORM_FIELDS(TweenStar, m_setting, m_defaultTransform, m_tweenStarTarget)
};

}  // namespace MyProject::WorkCommon
