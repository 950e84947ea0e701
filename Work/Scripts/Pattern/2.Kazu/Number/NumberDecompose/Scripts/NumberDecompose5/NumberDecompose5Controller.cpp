/*
 * Sets up a decompose screen by picking one split row for the work's task id out of two tables and
 * handing it to the core controller, whose set-up is awaited so that this one finishes no earlier.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose5/NumberDecompose5Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose5 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose5Controller, NumberDecompose5Controller);

Platform::Task<> NumberDecompose5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit1(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, split);
}

}  // namespace MyProject::NumberDecompose::NumberDecompose5
