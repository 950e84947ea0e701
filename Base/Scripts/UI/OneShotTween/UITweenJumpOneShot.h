#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

class IHasVoiceFileName;
class IWorkVoicePlayer;

struct UITweenJumpOneShotSetting {
    float m_moveEndValue = 0.25f;  // rise of the hop, local units
    float m_moveDuration = 0.2f;   // one leg
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float MoveEndValue() const { return m_moveEndValue; }
    float MoveDuration() const { return m_moveDuration; }
    Platform::Ease MoveEase() const { return m_moveEase; }
    PLATFORM_RECORD(UITweenJumpOneShotSetting, m_moveEndValue, m_moveDuration, m_moveEase)
};

// One hop of its own node: up by the setting's height and back.
class UITweenJumpOneShot final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    Platform::Tween PlayTween() override { return PlayTween(false); }
    // A hop in progress snaps back to rest first, so hops never stack.
    Platform::Tween PlayTween(bool isIgnoreTimeScale);
    void Stop();
    void OnDestroy() override;

    UITweenJumpOneShotSetting& Setting() { return m_setting; }

private:
    UITweenJumpOneShotSetting m_setting;
    Platform::Tween m_tween;
    PLATFORM_FIELDS(UITweenJumpOneShot, m_setting)
};

// The hop of a component is the first UITweenJumpOneShot in its children (active nodes only).
namespace UITweenJumpOneShotExtensionMethods {
using Platform::Component;
Platform::Tween PlayUITweenJumpOneShot(const Component* component);
// Hops while the voice plays; ends 0.125 s after the voice.
Platform::Task<> PlayUITweenJumpOneShotAsync(const Component* component, std::string voiceFileName);
Platform::Task<> PlayUITweenJumpOneShotAsync(const Component* component, int number);
// One hop after another, spread over the duration; ends when the last has started.
Platform::Task<> PlayUITweenJumpOneShotAsync(std::vector<const Component*> components, float duration, bool isIgnoreTimeScale = false);
Platform::Task<> PlayUITweenJumpOneShotAsync(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer,
                                             std::string voiceFileName, bool isIgnoreTimeScale = false);
Platform::Task<> PlayUITweenJumpOneShotAsync(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer,
                                             const IHasVoiceFileName& voiceFileName, bool isIgnoreTimeScale = false);
}  // namespace UITweenJumpOneShotExtensionMethods

}  // namespace MyProject
