#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowLine.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore3 {

// The number right smaller than left on a fixed line labelled from startNumber: the child slides the
// arrow from left and lets go at the answer (NumberSubtractArrowLine). The kind entry draws the problem by
// the row's picker and starts the line at the first number of the row's line bounds.
class NumberSubtractTwoDigitCore3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Left and the result must have numerals on the line (InvalidOperationException naming the work).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster, int startNumber,
                                bool isDragTutorial);

private:
    Platform::Ref<NumberLineAddition1> m_numberLine;
    Platform::Ref<DraggableArrow> m_draggableArrow;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore3Controller, m_numberLine, m_draggableArrow, m_dragTutorial)

    std::shared_ptr<NumberSubtractArrowLine::Drag> m_drag;
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore3
