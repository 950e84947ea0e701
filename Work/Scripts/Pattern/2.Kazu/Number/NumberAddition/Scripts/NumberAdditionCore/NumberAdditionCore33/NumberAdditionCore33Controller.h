#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"

namespace Sorvel {
template <class T>
class Selectable;
}  // namespace Sorvel

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore33 {

// How many more is the total than the left number: the child steps the difference up and down with
// plus and minus buttons over a number line. A value short of the answer is never a miss.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the line starts at the row's
// "start_number", the screen is placed by its "screen_scale" and "screen_raise", the title is the row's.
class NumberAdditionCore33Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber);

    int CurrentNumber() const;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);

    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_currentNumberText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<NumberLineAddition2> m_numberLine;
    PLATFORM_FIELDS(NumberAdditionCore33Controller, m_totalNumberText, m_leftNumberText, m_questionText, m_currentNumberText, m_plusButton,
                    m_minusButton, m_numberLine)

    std::shared_ptr<Context> m_context;
};

}  // namespace NumberAdditionCore::NumberAdditionCore33
}  // namespace MyProject
