#pragma once
#include <concepts>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"

namespace MyProject {

class IHasColumnRow;
class WorkMixPatternSetupData;

namespace NumberSubtractMazeCore1 {
// A maze cell showing a whole subtraction, its result true on the road and one off elsewhere.
class MazeCell final : public NumberAdditionMazeCellBase {
public:
    void Setup(const std::vector<int>& numbers, int resultNumber);

private:
    PLATFORM_FIELDS_BASE(MazeCell, NumberAdditionMazeCellBase)
};
}  // namespace NumberSubtractMazeCore1

// The subtraction maze whose road runs through the true subtractions: picks the grid and the formulas,
// sets the cells and the title and hands them to the grid maze core, which runs the tracing and answers.
// The kind of the subtraction maze rows: the row's "rule" says which subtractions of its "formulas" a
// task row of its "tasks" keeps (NumberSubtractMazeWorks), "formula" whether they have two or three
// numbers; the title is the row's.
class NumberSubtractMazeCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException when the grid table has no layout of the size or the pool has fewer
    // rows than the grid has cells.
    template <class T>
        requires std::derived_from<T, IWorkNumberFormulaMaster>
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, const std::vector<const T*>& allFormulaMasters) {
        return SetupFormulasAsync(setupData, hasColumnRow, NumberAdditionMazeSteps::AsFormulas(allFormulaMasters));
    }

    // The result an off-road cell shows: one below or one above the true result, at least 1 and below
    // the first number; the other neighbour of a 0, which is never the true one; else 0.
    static int WrongResult(int resultNumber, int firstNumber);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<NumberSubtractMazeCore1::MazeCell> m_mazeCellSource;
    std::string m_gridPatternMasterTable;
    PLATFORM_FIELDS(NumberSubtractMazeCore1Controller, m_coreController, m_mazeCellSource, m_gridPatternMasterTable)

private:
    Platform::Task<> SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow,
                                        std::vector<const IWorkNumberFormulaMaster*> allFormulaMasters);
};

}  // namespace MyProject
