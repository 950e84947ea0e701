/*
 * Sets up a task asking whether two or three groups hold the same number of pictures. SetupAsync
 * checks the tables once, draws the group counts with Counts, and uses CoreIndex to choose one of
 * four screens by number of groups and size of counts. That screen alone is activated and gets the
 * counts, the expected answer and the two answer buttons.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberSameCount1Controller.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Master/Generated/WorkNumberSameCountMasters.h"

namespace MyProject::NumberSameCount1 {

PLATFORM_REGISTER_COMPONENT(NumberSameCount1Controller, NumberSameCount1Controller);

namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
// Two group sizes times two count ranges; CoreIndex returns 0 to 3, so the template must hold
// exactly this many.
constexpr int kCoreCount = 4;
// Counts of 1 to 5 fit the small screens; a single count of 6 or more calls for a large one.
constexpr int kSmallBelow = 6;
}  // namespace

// Equal groups repeat one drawn count. Unequal groups mix two different counts and need a
// panelCount of at least 2, since a single count always equals itself and the loop would not end.
std::vector<int> NumberSameCount1Controller::Counts(std::span<const int> numbers, int panelCount, bool isSame) {
    const std::vector<int> values = NumberCountRows::Distinct(numbers);
    if (isSame) return std::vector<int>(static_cast<size_t>(panelCount), Seq::ElementAtRandom(values));
    if (values.size() < 2) throw Platform::InvalidOperationException("same count: fewer than two different counts for unequal groups");
    // Drawn from the different values, so two of them always differ.
    const std::vector<int> pair = Seq::RandomElements(values, 2);
    std::vector<int> pool;
    // One copy of the pair for each panel lets a count repeat: with 3 panels and the pair 3, 7 the
    // pool is 3, 7, 3, 7, 3, 7, and a draw may be 3, 3, 7.
    for (int i = 0; i < panelCount; ++i) pool.insert(pool.end(), pair.begin(), pair.end());
    std::vector<int> counts;
    // A draw such as 3, 3, 3 would contradict the unequal answer, so it is thrown away and drawn
    // again.
    do {
        counts = Seq::RandomElements(pool, panelCount);
    } while (std::ranges::all_of(counts, [&](int n) { return n == counts.front(); }));
    return counts;
}

// The order is small then large for two groups, then the same for three: counts 5, 5 give 0,
// counts 3, 6 give 1, counts 2, 2, 4 give 2 and counts 2, 2, 6 give 3. The screens in the template
// must follow it.
size_t NumberSameCount1Controller::CoreIndex(int panelCount, std::span<const int> counts) {
    const bool isSmall = std::ranges::all_of(counts, [](int n) { return n < kSmallBelow; });
    if (panelCount == 2) return isSmall ? 0 : 1;
    if (panelCount == 3) return isSmall ? 2 : 3;
    throw Platform::ArgumentOutOfRangeException("same count: " + std::to_string(panelCount) + " groups");
}

// Goes through every task row, so bad data shows up at the first set-up and not only when its task
// is played.
void NumberSameCount1Controller::Check(const std::string& path, std::span<const WorkNumberSameCount1Master> rows, const std::string& numbersPath,
                                       std::span<const WorkNumberBeginnerPatternMaster> numbers,
                                       std::span<const MyProject::Number::NumberLayoutArea> grids) {
    for (const WorkNumberSameCount1Master& row : rows) {
        const std::string task = " task " + std::to_string(row.TaskId());
        if (row.PanelCount() != 2 && row.PanelCount() != 3)
            throw Platform::InvalidOperationException(path + task + ": " + std::to_string(row.PanelCount()) + " groups, 2 or 3 wanted");
        const WorkNumberBeginnerPatternMaster* counts = IHasTaskIdMasterExtensionMethods::FindByTaskId(numbers, row.TaskId());
        if (!counts) throw Platform::InvalidOperationException(numbersPath + task + ": no counts");
        // Two different counts are the least that Counts needs to make unequal groups.
        NumberCountRows::CheckDistinct(numbersPath + task, counts->Numbers(), 2);
        // A small count drawn beside a large one plays on the large screen too.
        const std::vector<int> values = NumberCountRows::Distinct(counts->Numbers());
        // A lone count of 1 is always small, so this gives the small screen for the group size;
        // its large screen is the next index.
        const size_t small = CoreIndex(row.PanelCount(), std::vector<int>{1});
        // Takes the last value as the largest, so it relies on Distinct returning them in
        // ascending order.
        const bool hasLarge = values.back() >= kSmallBelow;
        // For two groups with the counts 3 and 7, 3 is checked on grids 0 and 1, and 7 on grid 1
        // only.
        for (int n : values) {
            if (n < kSmallBelow) NumberCountRows::CheckLayout(numbersPath + task, n, grids[small].Data());
            if (hasLarge) NumberCountRows::CheckLayout(numbersPath + task, n, grids[small + 1].Data());
        }
    }
}

Platform::Task<> NumberSameCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    if (m_coreControllers.size() != kCoreCount) throw Platform::InvalidOperationException("same count: the template needs four screens");
    std::vector<MyProject::Number::NumberLayoutArea> grids;
    // Collected in screen order, so an index from CoreIndex also picks the matching grid.
    for (const auto& core : m_coreControllers) grids.push_back(core->MaxColumnRowData());
    const std::string& path = setup.Row().TablePath("tasks");
    const std::string& numbersPath = setup.Row().TablePath("numbers");
    const auto& table = setup.Tables().Get<WorkNumberSameCount1Master>("tasks");
    const auto& numberTable = setup.Tables().Get<WorkNumberBeginnerPatternMaster>("numbers");
    setup.Tables().CheckOnce([&] { Check(path, table.All(), numbersPath, numberTable.All(), grids); });
    const WorkNumberSameCount1Master& row = TaskTable::TaskRow(table.All(), setup);
    const WorkNumberBeginnerPatternMaster& numberRow = TaskTable::TaskRow(numberTable.All(), setup, "numbers");

    // The task id decides the answer: id 4 gives equal groups, id 5 unequal ones.
    const bool isSame = Sorvel::IntExtensionMethods::IsEven(setup.TaskId());
    const std::vector<int> counts = Counts(numberRow.Numbers(), row.PanelCount(), isSame);
    const size_t index = CoreIndex(row.PanelCount(), counts);
    // All screens are switched off first, so one left active in the template does not show beside
    // the chosen one.
    for (const auto& core : m_coreControllers) core->GetNode()->SetActive(false);
    NumberSameCount1CoreController* core = m_coreControllers[index].Get();
    core->GetNode()->SetActive(true);
    co_await core->SetupAsync(setup, isSame, counts, m_sameButton.Get(), m_differentButton.Get());
}

}  // namespace MyProject::NumberSameCount1
