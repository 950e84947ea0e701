/*
 * Runs a task in which two groups of money are compared by total and one panel is tapped as the
 * answer. SetupAsync loads and checks the task's row, shuffles the values and the panel order,
 * remembers the right panel in m_rightIndex, then waits for the layouts before filling the panels.
 * Each panel's tap leads to AnswerAsync, which reports a miss or goes on to the reveal.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectLarge2/MoneyCoinSelectLarge2Controller.h"
#include <numeric>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"

#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject::MoneyCoinSelectLarge2 {

PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectLarge2Controller, MoneyCoinSelectLarge2Controller);

namespace {
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }
}  // namespace

// Indexes both panels unchecked, so it relies on the size check in SetupAsync. The pointers lead
// into the panels' own members and stay valid only as long as the panels do.
std::array<const MoneyCoinPanelPieces*, 2> MoneyCoinSelectLarge2Controller::Panels() const {
    return {&m_panels[0]->Pieces(), &m_panels[1]->Pieces()};
}

Platform::Task<> MoneyCoinSelectLarge2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    if (m_panels.size() != 2) throw Platform::InvalidOperationException("money large 2: the screen needs two panels");

    const WorkMoneyCoinSelectLarge2Master* row = &MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinSelectLarge2Master>(setup, [](const std::string& path, const auto& rows) { MoneyTotalRows::Check(path, rows); }), setup);

    const bool isLarge = IsLarge(setup.TaskId());
    // Copied out of the row because the shuffles and the swap below work in place and must not
    // touch the loaded table.
    std::vector<int> first = row->Values1(), second = row->Values2();
    Sorvel::EnumerableExtensionMethods::Shuffle(first);
    Sorvel::EnumerableExtensionMethods::Shuffle(second);
    // [smaller, larger], then shuffled; the load check keeps the totals apart.
    if (Sum(first) > Sum(second)) std::swap(first, second);
    std::vector<std::vector<int>> pair{first, second};
    // Copied before the pair is shuffled, as its position says nothing about size afterwards.
    const std::vector<int> asked = isLarge ? second : first;
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    // Comparing the lists is enough, since different totals mean different lists. With {10, 5} and
    // {10, 10} and the larger asked for, asked is {10, 10}; if the shuffle puts it in front the
    // index is 0, otherwise 1.
    m_rightIndex = pair[0] == asked ? 0 : 1;
    std::array<MoneyCoinPanelData, 2> datas{MoneyCoinPanelData(pair[0]), MoneyCoinPanelData(pair[1])};

    // Named first: temporaries inside a co_await expression are not safe with GCC 12.
    const std::array<int, 2> counts{datas[0].Count, datas[1].Count};
    const ColumnRowData limits(m_maxColumn, m_maxRow);
    std::vector<std::string> noExcludedNames;
    const std::array<std::vector<glm::vec2>, 2> layouts = co_await MoneyCoinPanels::LoadAsync(this, counts, limits, std::move(noExcludedNames), m_layoutSpacing);

    // The panel with more pieces, or panel 0 when the counts are equal, so exactly one of the two
    // TweenSequenceIn calls below gets true.
    const size_t more = datas[1].Count > datas[0].Count ? 1 : 0;
    for (size_t i = 0; i < 2; ++i) {
        MoneyCoinPanel* panel = m_panels[i].Get();
        const int index = static_cast<int>(i);
        std::function<void(int)> onCount = [this](int total) { MoneyCoinPanels::OnCount(Panels(), total, *m_voicePlayer); };
        // Captures index and panel by value, because the tap comes long after this loop has ended.
        std::function<void()> onClick = [this, index, panel] { AnswerAsync(index, panel).Forget(); };
        panel->Setup(datas[i], layouts[i], std::move(onCount), std::move(onClick));
        TweenSequenceInExtensionMethods::TweenSequenceIn(panel->MoneyButtons(), i == more);
    }

    setup.SetRowTitle(isLarge ? "larger" : "smaller", {});
}

// Judges a tap on the panel at index. The block is a local of the coroutine, so it lasts through
// the reveal on a right answer and ends at once on a wrong one, leaving the panels open to another
// try.
Platform::Task<> MoneyCoinSelectLarge2Controller::AnswerAsync(int index, MoneyCoinPanel* panel) {
    auto block = TapBlocker::Block("MoneyCoinSelectLarge2.Answer");
    const bool isCorrect = index == m_rightIndex;
    m_voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    // Both panels react, whichever was tapped, and on a miss as well.
    for (const MoneyCoinPanelPieces* pieces : Panels()) pieces->PlayAnswer(isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    panel->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await MoneyCoinPanels::RevealAsync(this, Panels(), *m_voicePlayer, *m_scene);
}

}  // namespace MyProject::MoneyCoinSelectLarge2
