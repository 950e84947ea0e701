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

namespace NumberSubtractResultMazeCore1 {
// A maze cell showing a subtraction without its result.
class MazeCell final : public NumberAdditionMazeCellBase {
public:
    void Setup(const std::vector<int>& numbers);

private:
    PLATFORM_FIELDS_BASE(MazeCell, NumberAdditionMazeCellBase)
};
}  // namespace NumberSubtractResultMazeCore1

// The subtraction maze whose road runs through the subtractions that give the target, every other cell
// one giving one more or one less. Each cell draws its row from the run's pattern-row picker, so rows
// may come again; the grid maze core runs the tracing and answers.
// The kind of the subtraction result maze rows: the row's "formula" (two or three numbers) says which
// subtractions of its "formulas" a task row of its "tasks" takes; the title is the row's, with the target.
class NumberSubtractResultMazeCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the task for an empty right pool, or an empty wrong pool while
    // the grid has cells off the road (the picker would have nothing to draw).
    template <class T>
        requires std::derived_from<T, IWorkNumberFormulaMaster>
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, int correctResultNumber,
                                const std::vector<const T*>& correctFormulaMasters, const std::vector<const T*>& incorrectFormulaMasters) {
        return SetupFormulasAsync(setupData, hasColumnRow, correctResultNumber, NumberAdditionMazeSteps::AsFormulas(correctFormulaMasters),
                                  NumberAdditionMazeSteps::AsFormulas(incorrectFormulaMasters));
    }

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<NumberSubtractResultMazeCore1::MazeCell> m_mazeCellSource;
    std::string m_gridPatternMasterTable;
    float m_overrideScale = 1.25f;
    PLATFORM_FIELDS(NumberSubtractResultMazeCore1Controller, m_coreController, m_mazeCellSource, m_gridPatternMasterTable, m_overrideScale)

private:
    Platform::Task<> SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, int correctResultNumber,
                                        std::vector<const IWorkNumberFormulaMaster*> corrects, std::vector<const IWorkNumberFormulaMaster*> incorrects);
};

}  // namespace MyProject
