#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionMazeCore/NumberAdditionMazeCore1/NumberAdditionMazeCore1Controller.h"

namespace MyProject::NumberAdditionUpToTwentyMaze::NumberAdditionUpToTwentyMaze1 {

// The maze of additions up to twenty: the formula rows with a first addend and a total of the task row go to the core.
class NumberAdditionUpToTwentyMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAdditionMazeCore::NumberAdditionMazeCore1::NumberAdditionMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberAdditionUpToTwentyMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberAdditionUpToTwentyMaze::NumberAdditionUpToTwentyMaze1
