#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula2 {

// Make the subtraction of a given answer: the left number stands, plus and minus set the number taken
// away (0 to 9), the result follows and the left number's pictures switch off as they are taken. A
// result that misses is never a miss.
class NumberSubtractFormula2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static constexpr int kMaxRightNumber = 9;
    const std::vector<HalfSprite*>& HalfSprites() const { return m_halfSprites; }

private:
    struct Context;
    void OnChange(const std::shared_ptr<Context>& context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);
    void ShowNumbers(const Context& context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_resultNumberText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<HalfSprite> m_halfSpriteSource;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    PLATFORM_FIELDS(NumberSubtractFormula2Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_resultNumberText, m_plusButton,
                    m_minusButton, m_halfSpriteSource, m_spriteButtonLayoutSpacing, m_spriteButtonColumn)

    std::shared_ptr<Context> m_context;
    std::vector<HalfSprite*> m_halfSprites;
};

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula2
