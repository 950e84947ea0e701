/*
 * Sets up a choice between two block shapes, one of which has as many squares as the sample.
 * SetupAsync draws the sample's count and a different one from the task's row, shuffles the two
 * and hands them with the screen's parts to NumberBlockShapes. Check runs before the draw, and its
 * rule of two different counts is what guarantees a wrong choice.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxCount/Scripts/NumberBoxCount1/NumberBoxCount1Controller.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberBlockShapes/NumberBlockShapes.h"

namespace MyProject::NumberBoxCount1 {

PLATFORM_REGISTER_COMPONENT(NumberBoxCount1Controller, NumberBoxCount1Controller);

namespace {
// Sorted first because std::unique drops only neighbouring repeats: 3, 1, 3 becomes 1, 3.
std::vector<int> Distinct(std::vector<int> numbers) {
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}
}  // namespace

void NumberBoxCount1Controller::Check(const std::string& path, std::span<const WorkNumberBlockSelectCount1Master> rows, std::span<const float> scales) {
    for (const WorkNumberBlockSelectCount1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        const std::vector<int> counts = Distinct(row.Numbers());
        // Counts the different values, not the entries: a row of 4, 4 would leave SetupAsync no
        // other count to draw.
        if (counts.size() < 2) throw Platform::InvalidOperationException(where + ": fewer than two different counts");
        NumberBlockShapes::CheckCounts(where, counts, 1, scales);
    }
}

Platform::Task<> NumberBoxCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& table = setupData.Tables().Get<WorkNumberBlockSelectCount1Master>("tasks");
    const std::string& path = setupData.Row().TablePath("tasks");
    // m_scales goes into the check because the largest shape a table may use depends on the scales
    // set on this controller.
    setupData.Tables().CheckOnce([&] { Check(path, table.All(), m_scales); });
    const WorkNumberBlockSelectCount1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));

    // Drawn from the row as written, so a count listed twice has two chances to come up.
    const int count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Numbers());
    std::vector<int> others;
    // Drops each entry equal to the drawn count, not just the one drawn: from 2, 2, 5 with 2
    // drawn, only 5 is left.
    for (int n : row->Numbers())
        if (n != count) others.push_back(n);
    // Exactly one of the two equals count, and the shuffle keeps its side from giving the answer
    // away.
    std::array<int, 2> choices{Sorvel::EnumerableExtensionMethods::ElementAtRandom(others), count};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    const NumberBlockShapes::SampleChoice screen{this, setupData.WorkMixScene(), m_sampleBlockPanel.Get(), m_blockButtonSource.Get(),
                                                 m_tweenSpriteCorrect.Get(), m_shapeButtonLayoutSpacing, m_scales};
    // The count is passed on both sides of the choices, since the sample and the right button have
    // the same number of squares.
    NumberBlockShapes::Setup(screen, count, choices, count);
    setupData.SetRowTitle({});
    co_return;
}

}  // namespace MyProject::NumberBoxCount1
