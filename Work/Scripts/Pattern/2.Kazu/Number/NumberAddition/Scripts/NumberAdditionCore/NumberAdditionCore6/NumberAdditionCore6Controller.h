#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore6 {

// How many more make the total, set with a plus and a minus button that switch slots on and off; a
// count that is not the answer is only pulsed, never a miss.
// The kind of the rows that draw their problem by NumberAdditionRowPicker, counting at the row's "speed";
// the title is the row's.
class NumberAdditionCore6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                NumberEffectSpeedType numberEffectSpeedType);

private:
    struct AnswerContext {
        int currentNumber = 0;
        int maxNumber = 0;
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<HalfSprite*> halfSprites;
        std::vector<SpriteButtonWithNumberSimple*> spriteButtons;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int step);

    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<HalfSprite> m_halfSpriteSource;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    float m_spriteButtonLayoutSpacing = 1.75f;
    int m_spriteButtonColumn = 10;
    // The count's running pulse: a new step restarts it instead of waiting for it.
    Platform::Sequence m_pulse;
    PLATFORM_FIELDS(NumberAdditionCore6Controller, m_tweenSpriteCorrects, m_spriteButtonSource, m_halfSpriteSource, m_leftNumberText,
                    m_rightNumberText, m_plusButton, m_minusButton, m_spriteButtonLayoutSpacing, m_spriteButtonColumn)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore6
