#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/Common/NumberTwoDigitProblem.h"

namespace MyProject::NumberTwoDigit::NumberTwoDigit3 {

// A sentence gives the number: the child drags digit cards 1 to 9 into the tens slot and the ones
// slot, in either order. A card on the wrong slot is a miss and glides back; the task ends with both
// slots filled.
class NumberTwoDigit3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static constexpr DigitRule DIGIT_RULE = DigitRule::Cards;
    static constexpr int CARD_COUNT = 9;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card);

    Platform::Ref<Platform::TextBase> m_messageText;
    // {0} the number.
    std::string m_format;
    // The tens slot, then the ones slot.
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    glm::vec2 m_numberCardLayoutSpacings{2.0f, 2.0f};
    int m_numberCardColumn = 9;
    PLATFORM_FIELDS(NumberTwoDigit3Controller, m_messageText, m_format, m_dropComponents, m_numberCardSource, m_numberCardLayoutSpacings,
                    m_numberCardColumn)
};

}  // namespace MyProject::NumberTwoDigit::NumberTwoDigit3
