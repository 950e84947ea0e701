#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore26 {

// Count on along a number line: plus and minus move an arrow from the left number; reaching the
// total answers. Any other value only sounds, it is never a miss.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the line starts where the row's
// "line_start" says (NumberAdditionLineStart), counts and steps by its "step", hops at its
// "hop_seconds", and the title is the row's. Plus stops at the last numeral, minus at the first.
class NumberAdditionCore26Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber);
    // For callers that make up their numbers without a row. The left number and the total must be
    // numerals of the line, which counts from startNumber by addNumber.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber, int startNumber,
                                int addNumber = 1, float interval = 0.25f);

    int CurrentNumber() const;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);
    void OnDestroy() override { m_tween.Kill(); }

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_currentNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<NumberLineAddition1> m_numberLine;
    Platform::Ref<Platform::SpriteRenderer> m_currentNumberArrow;
    PLATFORM_FIELDS(NumberAdditionCore26Controller, m_leftNumberText, m_rightNumberText, m_currentNumberText, m_questionText, m_plusButton,
                    m_minusButton, m_numberLine, m_currentNumberArrow)

    Platform::Tween m_tween;
    std::shared_ptr<Context> m_context;
};

}  // namespace NumberAdditionCore::NumberAdditionCore26
}  // namespace MyProject
