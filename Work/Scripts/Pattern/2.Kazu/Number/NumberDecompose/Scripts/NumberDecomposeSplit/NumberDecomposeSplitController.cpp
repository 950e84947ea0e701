/*
 * Picks the split for a task and hands it to whichever one-digit addition adapter the template
 * holds. The row's "task_rows" value decides which pick function runs. The core is stored as a
 * plain component, so it is matched against the four adapter classes in turn, and a core of
 * another class ends in an exception.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecomposeSplit/NumberDecomposeSplitController.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore17/NumberAdditionCore17Controller.h"  // the adapters' fields need them complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"  // the adapters' fields need them complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore20/NumberAdditionCore20Controller.h"  // the adapters' fields need them complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore40/NumberAdditionCore40Controller.h"  // the adapters' fields need them complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit17/NumberAddition1Digit17Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit19/NumberAddition1Digit19Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit20/NumberAddition1Digit20Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit40/NumberAddition1Digit40Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose {

PLATFORM_REGISTER_COMPONENT(NumberDecomposeSplitController, NumberDecomposeSplitController);

namespace {

// The adapters share the call but no base class.
template <class Adapter, class... Others>
Platform::Task<> SetUpOn(Platform::Component* core, const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& split) {
    // This is no coroutine itself: it returns the adapter's task for the caller to await. A
    // dynamic_cast of a null core gives null, so an empty reference falls through each type and
    // ends in the exception.
    if (auto* adapter = dynamic_cast<Adapter*>(core)) return adapter->SetupAsync(setupData, split);
    // Each step drops the class just tried, so a layout 20 core is tested against 17 and 19 first.
    // With an empty pack the recursive call could not name an Adapter, so if constexpr has to
    // discard it.
    if constexpr (sizeof...(Others) > 0)
        return SetUpOn<Others...>(core, setupData, split);
    else
        throw Platform::InvalidOperationException("decompose: the template's core is no one-digit adapter of layout 17, 19, 20 or 40");
}

}  // namespace

Platform::Task<> NumberDecomposeSplitController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // PickSplit2 serves whenever the test for "one_group" is false, whatever the value is.
    const WorkNumberAddition1PatternMaster split = setupData.Row().Is("task_rows", "one_group") ? PickSplit1(setupData) : PickSplit2(setupData);
    // The split lives in this coroutine's frame, so awaiting here keeps the reference given to the
    // adapter valid until its set-up is done. A further layout needs its adapter class in this
    // list.
    co_await SetUpOn<NumberAddition1Digit::NumberAddition1Digit17::NumberAddition1Digit17Controller,
                     NumberAddition1Digit::NumberAddition1Digit19::NumberAddition1Digit19Controller,
                     NumberAddition1Digit::NumberAddition1Digit20::NumberAddition1Digit20Controller,
                     NumberAddition1Digit::NumberAddition1Digit40::NumberAddition1Digit40Controller>(m_coreController.Get(), setupData, split);
}

}  // namespace MyProject::NumberDecompose
