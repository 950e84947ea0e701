#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteSortingOrderComponent/SpriteSortingOrderComponent.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace MyProject {


// A counted picture: tappable, with the number that pops up over it when its turn comes.
class SpriteButtonWithNumberSimple final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffect {
public:
    bool IsActiveAndEnabled() const override { return Platform::Component::IsActiveAndEnabled(); }
    Platform::Node* ScaleBase() const { return m_scaleBase.Get(); }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    CorrectNumberEffect* NumberEffect() const { return m_correctNumberEffect.Get(); }
    // The holder that SetSpriteLocalScale scales.
    Platform::Node* SpriteHolder() const { return m_sortingOrderComponent ? m_sortingOrderComponent->GetNode() : nullptr; }

    // The number starts hidden.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick);
    void PlayNumber(int number);
    void PlayNumberWithoutVoice(int number) override;
    void PlayKanjiNumber(int number);
    void PlayKanjiNumberWithoutVoice(int number) override;
    void Ready() override;
    // Scales the picture holder only.
    void SetSpriteLocalScale(float scale);
    // At once, without fade or hop.
    void SetActiveNumber(bool isActive, int number);

private:
    void PlayEffect();

    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<Number::SpriteSortingOrderComponent> m_sortingOrderComponent;
    Platform::Ref<Platform::Node> m_scaleBase;
    PLATFORM_FIELDS(SpriteButtonWithNumberSimple, m_buttonEvent, m_spriteRenderer, m_correctNumberEffect, m_tweenJumpSetting,
                    m_sortingOrderComponent, m_scaleBase)
};

// Counting sequences over countable objects. Every wait and tween is bound to the given component:
// its node going ends the count as cancelled; numbers already shown stay. Objects destroyed during
// a count are passed over.
namespace SpriteButtonWithNumberSimpleExtensionMethods {

using Buttons = std::vector<SpriteButtonWithNumberSimple*>;
using Items = std::vector<IPlayableNumberSequenceEffect*>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;
using OnClick = std::function<void(int, SpriteButtonWithNumberSimple*)>;

inline constexpr double kStepSeconds = 0.125;
inline constexpr float kFastIntervalRate = 0.75f;       // 0.09375 s a step
inline constexpr float kFasterIntervalRate = 0.5625f;   // 0.0703125 s a step
inline constexpr double kScaleInStepSeconds = 0.09375;
inline constexpr float kScaleOutDuration = 0.5f;

// A click on button i calls onClick(i, button i); none makes it do nothing.
void Setup(const Buttons& buttons, const SpritePtr& sprite, OnClick onClick = {});
void Setup(const Buttons& buttons, const std::vector<SpritePtr>& sprites, OnClick onClick = {});

void ReadySequence(const Items& items);
void ReadySequence(const std::vector<Items>& lists);
template <class T>
Items AsItems(const std::vector<T*>& list) {
    return Items(list.begin(), list.end());
}

struct SequenceOptions {
    int startNumber = 0;
    bool isSkipVoice = false;
    std::optional<float> intervalRate;
    bool isSkipSe = false;
    int addNumber = 1;
};
// Inactive items get no number and take no time; the spoken total leaves startNumber out.
Platform::Task<> PlaySequenceAsync(Items items, const Platform::Component* component, SequenceOptions options = {});
// Kanji numerals (1 to 10); the total is the ordinary number voice.
Platform::Task<> PlayKanjiSequenceAsync(Items items, const Platform::Component* component, SequenceOptions options = {});

struct FastOptions {
    int startNumber = 0;
    bool isSkipVoice = false;
    bool isSkipSe = false;
    NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    // -1 keeps numberEffectSpeedType; otherwise counts above 10 go faster.
    int fastNumber = -1;
    int addNumber = 1;
};
// Hides every number first, then counts at the quicker pace.
Platform::Task<> PlaySequenceFastAsync(Items items, const Platform::Component* component, FastOptions options = {});
// Both at once; only the first list sounds and speaks its total.
Platform::Task<> PlaySequenceFastAllAsync(Items spriteButtons1, const Platform::Component* component, Items spriteButtons2);
// Pops the buttons in one by one, each with its number shown at once; then speaks the total.
Platform::Task<> PlayScaleInSequenceAsync(Buttons buttons, const Platform::Component* component, int addNumber = 1);
// Shrinks away the last `number` buttons, from the last backwards. ArgumentOutOfRangeException when
// number exceeds the buttons.
Platform::Task<> PlaySequenceScaleOutAsync(Buttons buttons, const Platform::Component* component, int number, bool isSkipSe = false,
                                           int fastNumber = -1);
std::vector<Platform::Node*> GetScaleBases(const Buttons& buttons);
// The whole button's own node, unlike the single button's form.
void SetSpriteLocalScale(const Buttons& buttons, float scale);

}  // namespace SpriteButtonWithNumberSimpleExtensionMethods

namespace IPlayableNumberSequenceEffectsExtensionMethods {
void ReadySequence(const IPlayableNumberSequenceEffects* holder);
void ReadySequence(const std::vector<const IPlayableNumberSequenceEffects*>& holders);
struct SequenceOptions {
    int startNumber = 0;
    bool isSkipVoice = false;
    std::optional<float> intervalRate;
    bool isSkipSe = false;
};
Platform::Task<> PlaySequenceAsync(const IPlayableNumberSequenceEffects* holder, const Platform::Component* component,
                                   SequenceOptions options = {});
}  // namespace IPlayableNumberSequenceEffectsExtensionMethods

}  // namespace MyProject
