/*
 * Declares the pulsing mark, whose size, pace and easing are serialized while the sequence is
 * run-time state.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

// A "new" mark that breathes in and out forever.
class TweenNewIcon final : public Sorvel::CacheableBehaviour {
protected:
    void OnEnable() override;

private:
    float m_endValue = 1.15f;
    // Seconds for one direction; a full breath takes twice as long.
    float m_duration = 0.5f;
    Platform::Ease m_ease = Platform::Ease::InOutSine;
    Platform::Sequence m_sequence;

public:
    PLATFORM_FIELDS(TweenNewIcon, m_endValue, m_duration, m_ease)
};

}  // namespace MyProject
