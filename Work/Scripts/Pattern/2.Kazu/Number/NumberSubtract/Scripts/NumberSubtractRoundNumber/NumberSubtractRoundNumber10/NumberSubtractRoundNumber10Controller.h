/*
 * Declares a screen that ties four formula texts, a keypad and a result field together, with setup
 * binding a private answer handler to the keypad.
 */
#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber10 {

// The formula L − R = ? of whole tens with the difference typed on the keypad; the right one reads the
// formula out part by part, then the answer.
class NumberSubtractRoundNumber10Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Reads the problem only while it runs and keeps copies, so the caller has to keep the
    // reference valid until the returned task completes, not for the whole question.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& problem);

private:
    // Can stay incomplete here because a shared_ptr may be declared and passed on without the full
    // type.
    struct Context;
    // Takes the pointer by value so that the coroutine frame holds its own share of the context
    // across its waits.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    PLATFORM_FIELDS(NumberSubtractRoundNumber10Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_numberKeypad, m_resultNumber)
};

}  // namespace MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber10
