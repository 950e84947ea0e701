#pragma once
#include <concepts>
#include <optional>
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

namespace NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1 {

// A maze cell showing the addends of a formula without its result.
class MazeCell final : public NumberAdditionMazeCellBase {
public:
    void Setup(const std::vector<int>& numbers);

private:
    PLATFORM_FIELDS_BASE(MazeCell, NumberAdditionMazeCellBase)
};

// The addition maze whose road runs through the additions that make one target total, every other
// cell making one more or one less. The grid maze core runs the tracing and answers.
// The kind of the addition result maze rows: every row of its "formulas" (two or three addends, by
// "formula") takes part; the title is the row's, with the total.
class NumberAdditionResultMazeCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The target is drawn from resultNumbers without repeats in the work scene. InvalidOperationException
    // for an empty resultNumbers, a grid size the table lacks, no formula of the target, or none a step
    // away from it while the grid has cells off the road.
    template <class T>
        requires std::derived_from<T, IWorkNumberFormulaMaster>
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, std::span<const int> resultNumbers,
                                const std::vector<const T*>& allFormulaMasters) {
        return SetupFormulasAsync(setupData, hasColumnRow, std::vector<int>(resultNumbers.begin(), resultNumbers.end()),
                                  NumberAdditionMazeSteps::AsFormulas(allFormulaMasters));
    }

    static constexpr int kOverrideColumn = 3;
    static constexpr int kOverrideRow = 2;
    // The scale handed to the grid maze core: m_overrideScale for the short 3 x 2 grids only.
    std::optional<float> ScaleFor(const IHasColumnRow& grid) const;

private:
    Platform::Task<> SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow, std::vector<int> resultNumbers,
                                        std::vector<const IWorkNumberFormulaMaster*> allFormulaMasters);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<MazeCell> m_mazeCellSource;
    std::string m_gridPatternMasterTable;  // resource path of the grid layouts
    float m_overrideScale = 1.25f;
    PLATFORM_FIELDS(NumberAdditionResultMazeCore1Controller, m_coreController, m_mazeCellSource, m_gridPatternMasterTable, m_overrideScale)
};

}  // namespace NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1

}  // namespace MyProject
