#pragma once
#include <concepts>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"

namespace MyProject {

class IHasColumnRow;
class WorkMixPatternSetupData;

namespace NumberAdditionMazeCore::NumberAdditionMazeCore1 {

// A maze cell showing a whole formula, its result true on the road and one off elsewhere.
class MazeCell final : public NumberAdditionMazeCellBase {
public:
    void Setup(const std::vector<int>& numbers, int resultNumber);

private:
    PLATFORM_FIELDS_BASE(MazeCell, NumberAdditionMazeCellBase)
};

// The addition maze whose road runs through the right formulas: picks the grid and the formulas, sets
// the cells and the title and hands them to the grid maze core, which runs the tracing and answers.
// The kind of the addition maze rows: the row's "rule" (pattern_totals, first_and_totals) and "formula"
// (two or three addends) say which rows of its "formulas" a task row of its "tasks" keeps; the title
// is the row's.
class NumberAdditionMazeCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // resultNumbers give the wrong results shown off the road. InvalidOperationException when the
    // grid table has no layout of the size or allFormulaMasters has fewer rows than the grid has cells.
    template <class T>
        requires std::derived_from<T, IWorkNumberFormulaMaster>
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, std::span<const int> resultNumbers,
                                const std::vector<const T*>& allFormulaMasters) {
        return SetupFormulasAsync(setupData, hasColumnRow, std::vector<int>(resultNumbers.begin(), resultNumbers.end()),
                                  NumberAdditionMazeSteps::AsFormulas(allFormulaMasters));
    }

    // The result an off-road cell shows for a formula of result r: r - 1 or r + 1 where resultNumbers
    // holds it, otherwise 0, or 1 for a formula of 0, so no off-road cell is ever right.
    static int WrongResult(int resultNumber, std::span<const int> resultNumbers);

private:
    Platform::Task<> SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, std::vector<int> resultNumbers,
                                        std::vector<const IWorkNumberFormulaMaster*> allFormulaMasters);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<MazeCell> m_mazeCellSource;
    std::string m_gridPatternMasterTable;  // resource path of the grid layouts
    PLATFORM_FIELDS(NumberAdditionMazeCore1Controller, m_coreController, m_mazeCellSource, m_gridPatternMasterTable)
};

}  // namespace NumberAdditionMazeCore::NumberAdditionMazeCore1

}  // namespace MyProject
