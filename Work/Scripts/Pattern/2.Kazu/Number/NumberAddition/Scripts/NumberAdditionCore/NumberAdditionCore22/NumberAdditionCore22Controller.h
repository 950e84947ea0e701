#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore22 {

// Build the formula of a given answer: plus and minus change the second addend, the sum follows and
// as many of the total's pictures light up. A sum that misses is never a miss.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the stepper stops at the row's
// "max_number"; the title is the row's.
class NumberAdditionCore22Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int maxNumber,
                                NumberEffectSpeedType numberEffectSpeedType);

    int CurrentNumber() const;
    const std::vector<HalfSprite*>& HalfSprites() const { return m_halfSprites; }

private:
    struct Context;
    void OnChange(const std::shared_ptr<Context>& context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);
    void ShowNumbers(const Context& context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_plusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<ButtonEvent> m_rightNumberPlusButton;
    Platform::Ref<ButtonEvent> m_rightNumberMinusButton;
    Platform::Ref<HalfSprite> m_halfSpriteSource;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    PLATFORM_FIELDS(NumberAdditionCore22Controller, m_leftNumberText, m_plusText, m_rightNumberText, m_equalText, m_totalNumberText,
                    m_rightNumberPlusButton, m_rightNumberMinusButton, m_halfSpriteSource, m_spriteButtonLayoutSpacing, m_spriteButtonColumn)

    std::shared_ptr<Context> m_context;
    std::vector<HalfSprite*> m_halfSprites;
};

}  // namespace NumberAdditionCore::NumberAdditionCore22
}  // namespace MyProject
