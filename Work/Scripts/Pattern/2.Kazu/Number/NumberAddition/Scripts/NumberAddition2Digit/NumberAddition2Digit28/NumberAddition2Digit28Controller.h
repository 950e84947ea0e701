#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit28 {

// A work of one problem, the row's "left_number" + "right_number": the child taps the answer on a
// number line from the left number to the total, and the hops from the left number count up to it.
// The kind of its own row; the title is the row's ({left}, {right}).
class NumberAddition2Digit28Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& NumberButtons() const { return m_numberButtons; }
    const std::vector<NumberArrow*>& NumberArrows() const { return m_numberArrows; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button);

    Platform::Ref<Platform::SpriteRenderer> m_numberLineSource;
    Platform::Ref<ClickableCharacterText> m_numberButtonSource;
    Platform::Ref<NumberArrow> m_numberArrowSource;
    float m_numberButtonLayoutSpacing = 1.5f;
    PLATFORM_FIELDS(NumberAddition2Digit28Controller, m_numberLineSource, m_numberButtonSource, m_numberArrowSource, m_numberButtonLayoutSpacing)

    std::vector<ClickableCharacterText*> m_numberButtons;
    std::vector<NumberArrow*> m_numberArrows;
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit28
