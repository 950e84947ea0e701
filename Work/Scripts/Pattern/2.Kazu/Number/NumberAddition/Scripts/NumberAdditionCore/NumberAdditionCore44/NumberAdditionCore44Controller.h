#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore44 {

// Count on along a number line: the child drags an arrow from the left number to the number that
// is the right number more, and lets go there.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the line starts where the row's
// "line_start" says (NumberAdditionLineStart) and counts by its "step" (a round-ten row counts in tens),
// the hops after the right answer are "hop_seconds" apart, a left number or total off the line is
// refused, the drag is shown on the first task when its "drag_hint" is set, and the title is the row's.
class NumberAdditionCore44Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber,
                                bool isDragTutorial, int step = 1, float hopInterval = 0.25f);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);

    Platform::Ref<NumberLineAddition1> m_numberLine;
    Platform::Ref<DraggableArrow> m_draggableArrow;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(NumberAdditionCore44Controller, m_numberLine, m_draggableArrow, m_dragTutorial)

    std::shared_ptr<Context> m_context;
};

}  // namespace NumberAdditionCore::NumberAdditionCore44
}  // namespace MyProject
