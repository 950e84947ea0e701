/*
 * Sets up two works that ask for the total of a group of money, both handing the screen to a
 * MoneyAmountChoices. The first takes its group and its wrong amounts from the rows of one
 * mission; the second takes them from the five groups of a single row and remembers in a static
 * list which were drawn. Each loads its voices before the pieces and buttons are wired, then sets
 * the title from its own copy of the setup data.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectCorrect/MoneyCoinSelectCorrect1Controller.h"
#include <algorithm>
#include <numeric>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectCorrect/MoneyAmountChoices.h"

#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectCorrect1Controller, MoneyCoinSelectCorrect1Controller);
PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectCorrect2Controller, MoneyCoinSelectCorrect2Controller);

namespace {
// An empty group gives 0, and the zeros that mark empty places add nothing.
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }
}  // namespace

Platform::Task<> MoneyCoinSelectCorrect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    // This member is the lasting owner of the object; the button callbacks refer to it weakly.
    m_choices = std::make_shared<MoneyAmountChoices>(this, setupData);

    const auto& table = MoneyTaskTable::Load<WorkMoneyCoinSelectCorrect1Master>(
        setupData, [](const std::string& path, const auto& rows) { MoneyTotalRows::Check(path, rows); });
    // The pointers lead into the loaded table, so they are compared by address below to leave out
    // the drawn row itself.
    std::vector<const WorkMoneyCoinSelectCorrect1Master*> mission;
    for (const WorkMoneyCoinSelectCorrect1Master& row : table.All())
        if (row.GetMissionNumber().Value() == setupData.MissionNumber().Value()) mission.push_back(&row);
    // Stops here, with the table's path and the mission number, before a row is drawn from an
    // empty list.
    if (mission.empty())
        throw Platform::InvalidOperationException(MoneyTaskTable::Path(setupData) + ": no row for mission " + std::to_string(setupData.MissionNumber().Value()));
    const WorkMoneyCoinSelectCorrect1Master* row = UsedPatternMasters::Get(mission);
    const int total = Sum(row->Values());

    // One other row per other total, two of them drawn.
    std::vector<int> others;
    // Keeps each differing total once, so no two buttons can read the same amount. With a total of
    // 60 and other rows of 60, 80, 80 and 110, others becomes 80 and 110.
    for (const WorkMoneyCoinSelectCorrect1Master* other : mission) {
        const int sum = Sum(other->Values());
        if (other != row && sum != total && std::find(others.begin(), others.end(), sum) == others.end()) others.push_back(sum);
    }
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, 2);
    // The total is added after the draw, so it is sure to be among the choices, and the shuffle
    // then hides its place.
    choices.push_back(total);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    const std::vector<const MoneyMaster*> masters = MoneyMasterTable::FindByValues(row->Values());
    // Started before the layout load and awaited after it, so the two can overlap. The voices
    // cover all money because the amounts read out are not limited to the shown pieces.
    Platform::Task<> voices = MoneyPieces::LoadEveryMoneyVoiceAsync(this);
    const std::vector<glm::vec2> positions = co_await MoneyPieces::LoadAsync(this, masters, m_layoutSpacing, ColumnRowData(m_maxColumn, m_maxRow));
    co_await std::move(voices);
    m_choices->SetupPieces(CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), positions), masters);
    m_choices->SetupChoices(m_textButtons, choices, total);
    m_choices->SetTitle(setup);
}

// One list for all instances, made on the first call. It outlives each controller, which is how
// one task knows what earlier ones drew.
std::vector<std::vector<int>>& MoneyCoinSelectCorrect2Controller::UsedValues() {
    static std::vector<std::vector<int>> used;
    return used;
}

Platform::Task<> MoneyCoinSelectCorrect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the voice load.
    const WorkMixPatternSetupData setup = setupData;
    m_choices = std::make_shared<MoneyAmountChoices>(this, setupData);

    const WorkMoneyCoinSelectCorrect2Master* row = &MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinSelectCorrect2Master>(setupData, [](const std::string& path, const auto& rows) { MoneyTotalRows::Check(path, rows); }), setupData);

    std::vector<std::vector<int>>& used = UsedValues();
    // The first task starts a new round, so draws of an earlier run do not count.
    if (setupData.IsFirst()) used.clear();
    const std::vector<std::vector<int>> candidates{row->Values1(), row->Values2(), row->Values3(), row->Values4(), row->Values5()};
    std::vector<std::vector<int>> free;
    // The first pass gathers the groups not drawn yet. If there are none, the second forgets all
    // but the latest draw and gathers again: after A, B, C, D, E only E stays used, so A to D are
    // free and E cannot come twice in a row.
    for (int pass = 0; pass < 2 && free.empty(); ++pass) {
        // The row check makes sure a group other than the last drawn is there.
        if (pass == 1) Sorvel::EnumerableExtensionMethods::RemoveWithoutLast(used);
        // Groups are compared element by element in order, so 10, 50 and 50, 10 count as different
        // groups.
        for (const auto& group : candidates)
            if (std::find(used.begin(), used.end(), group) == used.end()) free.push_back(group);
    }
    const std::vector<int> drawn = free[static_cast<size_t>(Sorvel::EngineRandom::Range(0, static_cast<int>(free.size())))];
    used.push_back(drawn);

    // Groups identical to the drawn one are left out, not just the drawn position.
    std::vector<std::vector<int>> others;
    for (const auto& group : candidates)
        if (group != drawn) others.push_back(group);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    std::vector<int> choices{Sum(drawn)};
    // With 100, 50 drawn and 10, 10 and 500 as the next two groups, the choices are 150, 20 and
    // 500 before the shuffle.
    for (size_t k = 0; k < 2 && k < others.size(); ++k) choices.push_back(Sum(others[k]));
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    std::vector<const MoneyMaster*> masters;
    // A 0 becomes a null master, which SetupPieces turns into a hidden piece. The place still gets
    // a position below, so 10, 0, 50 leaves a gap in the middle.
    for (int value : drawn) masters.push_back(value == 0 ? nullptr : &MoneyMasterTable::FindByValue(value));
    co_await MoneyPieces::LoadEveryMoneyVoiceAsync(this);
    const auto positions = LayoutPositionCalculator::GetPositions(static_cast<int>(drawn.size()), kMaxColumn, glm::vec2(kSpacing));
    m_choices->SetupPieces(CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), positions), masters);
    m_choices->SetupChoices(m_textButtons, choices, Sum(drawn));
    m_choices->SetTitle(setup);
}

}  // namespace MyProject
