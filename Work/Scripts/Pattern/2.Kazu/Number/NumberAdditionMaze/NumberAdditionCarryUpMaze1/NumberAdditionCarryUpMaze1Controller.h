#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionMazeCore/NumberAdditionMazeCore1/NumberAdditionMazeCore1Controller.h"

namespace MyProject::NumberAdditionCarryUpMaze::NumberAdditionCarryUpMaze1 {

// The maze of carrying additions: the formula rows whose total is a pattern id of the task row go to the core.
class NumberAdditionCarryUpMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAdditionMazeCore::NumberAdditionMazeCore1::NumberAdditionMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberAdditionCarryUpMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberAdditionCarryUpMaze::NumberAdditionCarryUpMaze1
