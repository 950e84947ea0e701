#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class HowToCountTypeNumberMaster;
}

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain2 {

// Vehicles drive in and some of them leave: the child taps how many remain, then the leaving ones
// drive off and the rest are counted.
class NumberSubtractRemain2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr std::array<std::string_view, 11> COMMON_SPRITE_IDS{"130", "130_1", "130_2", "134", "135", "136",
                                                                       "137", "138", "140", "130_3", "146"};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The counter row for that many vehicles; InvalidOperationException naming the subtraction when the
    // counter table has none, so the task is not set up with a title that cannot be spoken.
    static const HowToCountTypeNumberMaster& CounterRow(int leftNumber, int rightNumber);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<NumberButton> m_numberButtonSource;
    glm::vec2 m_spriteButtonLayoutSpacing{2.0f, 1.6f};
    int m_spriteButtonColumn = 3;
    float m_numberSpriteButtonLayoutSpacing = 2.3f;
    float m_moveEndValue = 12.0f;
    float m_moveDuration = 1.0f;
    float m_leftEdge = -12.0f;
    PLATFORM_FIELDS(NumberSubtractRemain2Controller, m_spriteButtonSource, m_numberButtonSource,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberSpriteButtonLayoutSpacing, m_moveEndValue, m_moveDuration, m_leftEdge)
};

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain2
