#pragma once
#include <vector>
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

struct TweenTextInOutSetting {
    float m_scaleDurationIn = 0.25f;
    float m_scaleDurationOut = 0.15f;
    float m_scaleEndValue = 1.0f;
    Platform::Ease m_scaleEaseIn = Platform::Ease::OutBack;
    Platform::Ease m_scaleEaseOut = Platform::Ease::InBack;
    float m_interval = 2.0f;  // how long the label stays shown
    float ScaleDurationIn() const { return m_scaleDurationIn; }
    float ScaleDurationOut() const { return m_scaleDurationOut; }
    float ScaleEndValue() const { return m_scaleEndValue; }
    Platform::Ease ScaleEaseIn() const { return m_scaleEaseIn; }
    Platform::Ease ScaleEaseOut() const { return m_scaleEaseOut; }
    float Interval() const { return m_interval; }
    PLATFORM_RECORD(TweenTextInOutSetting, m_scaleDurationIn, m_scaleDurationOut, m_scaleEndValue, m_scaleEaseIn, m_scaleEaseOut, m_interval)
};

// A label that pops up for a moment and pops out again; hidden (scale 0) until played.
class TweenTextInOut final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override;
    void Play() { Play(false); }
    void Play(bool isIgnoreTimeScale);
    Platform::Sequence PlayInOnly();
    Platform::Sequence PlayOutOnly();
    // The running pop jumps to its end: a full pop ends hidden, a pop-in-only ends shown.
    void Stop() { m_tweenList.CompleteAll(); }

    TweenTextInOutSetting& Setting() { return m_setting; }

private:
    Platform::Sequence Begin();

    TweenTextInOutSetting m_setting;
    TweenList m_tweenList;
    PLATFORM_FIELDS(TweenTextInOut, m_setting)
};

// Its label is the first active TweenTextInOut on the target's node or below; a target without one
// fails.
namespace TweenTextInOutExtensionMethods {
using Platform::Component;
void PlayTweenTextInOut(const Component* target);
Platform::Sequence PlayTweenTextInOutInOnly(const Component* target);
Platform::Sequence PlayTweenTextInOutOutOnly(const Component* target);
void StopTweenTextInOut(const Component* target);
template <class T>
void StopTweenTextInOut(const std::vector<T*>& targets) {
    for (T* t : targets) StopTweenTextInOut(static_cast<const Component*>(t));
}
// Only one label shows at a time: the others' labels vanish first.
template <class T>
void PlayTweenTextInOut(const Component* target, const std::vector<T*>& others) {
    StopTweenTextInOut(others);
    PlayTweenTextInOut(target);
}
template <class T>
void PlayTweenTextInOut(const Component* target, const Component* element, const std::vector<T*>& others) {
    StopTweenTextInOut(element);
    PlayTweenTextInOut(target, others);
}
}  // namespace TweenTextInOutExtensionMethods

}  // namespace MyProject
