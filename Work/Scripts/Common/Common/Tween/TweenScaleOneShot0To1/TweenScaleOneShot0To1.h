#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

struct TweenScaleOneShot0To1Setting {
    float m_duration = 0.375f;
    float Duration() const { return m_duration; }
    PLATFORM_RECORD(TweenScaleOneShot0To1Setting, m_duration)
};

// Pops its node in from nothing to full size, overshooting a little.
class TweenScaleOneShot0To1 final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    Platform::Tween PlayTween() override;

    TweenScaleOneShot0To1Setting& Setting() { return m_setting; }
    void SetIgnoreTimeScale(bool isIgnoreTimeScale) { m_isIgnoreTimeScale = isIgnoreTimeScale; }

private:
    TweenScaleOneShot0To1Setting m_setting;
    bool m_isIgnoreTimeScale = false;
    PLATFORM_FIELDS(TweenScaleOneShot0To1, m_setting, m_isIgnoreTimeScale)
};

// Its pop is the first active TweenScaleOneShot0To1 on the target's node or below; a target without
// one fails.
namespace TweenScaleOneShot0To1ExtensionMethods {
using Platform::Component;
void PlayScaleOneShot0To1(const Component* target);
inline void PlayScaleOneShot0To1If(const Component* target, bool condition) {
    if (condition) PlayScaleOneShot0To1(target);
}
Platform::Task<> PlayScaleOneShot0To1Async(const Component* target);
template <class T>
void PlayScaleOneShot0To1(const std::vector<T*>& targets) {
    for (T* t : targets) PlayScaleOneShot0To1(static_cast<const Component*>(t));
}
// All together; ends when every one has ended.
template <class T>
Platform::Task<> PlayScaleOneShot0To1Async(const std::vector<T*>& targets) {
    return TweenOneShotSearch::PlayEachAsync<TweenScaleOneShot0To1>(targets);
}
}  // namespace TweenScaleOneShot0To1ExtensionMethods

}  // namespace MyProject
