#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject::Kanji::KanjiHide::KanjiHide2 {

// A black cover gliding without end around a square centred on its parent's origin, so that it
// hides a different part of the kanji under it from moment to moment.
class HideCover final : public Sorvel::CacheableBehaviour {
public:
    // Starts the endless lap: from where the cover stands through the square's corners, clockwise from
    // the upper right but beginning m_shiftCount corners on, and back, at one speed, m_blackDuration a lap.
    void Play();
    // Stops the lap where the cover stands; nothing when none runs.
    void Stop();
    bool IsPlaying() const;

    int m_shiftCount = 0;
    float m_blackDuration = 4.0f;
    float m_blackDistance = 2.0f;

protected:
    void OnDestroy() override;

private:
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(HideCover, m_shiftCount, m_blackDuration, m_blackDistance)
};

}  // namespace MyProject::Kanji::KanjiHide::KanjiHide2
