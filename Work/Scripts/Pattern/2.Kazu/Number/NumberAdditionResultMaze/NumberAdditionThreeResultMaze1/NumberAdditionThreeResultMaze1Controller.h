#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionResultMaze/NumberAdditionResultMazeCore/NumberAdditionResultMazeCore1/NumberAdditionResultMazeCore1Controller.h"

namespace MyProject::NumberAdditionThreeResultMaze::NumberAdditionThreeResultMaze1 {

// The result maze of additions of three numbers: every formula row goes to the core, which asks one of the task's totals.
class NumberAdditionThreeResultMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1::NumberAdditionResultMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberAdditionThreeResultMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberAdditionThreeResultMaze::NumberAdditionThreeResultMaze1
