/*
 * Turns a task row into the numbers of an order screen and hands them to the matching core. In
 * each work the row's "draw" chooses the source: "hundred" takes a run of consecutive numbers,
 * anything else a stored sequence. TaskRow fetches the row and has its table checked first, so the
 * draws can rely on it. Each SetupAsync then draws what is asked, with regard to what was asked
 * before, and awaits the core's setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/Works/NumberOrderCoreWorks.h"
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/Master/Generated/WorkNumberOrderTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberOrderCore {

PLATFORM_REGISTER_COMPONENT(NumberOrder1CoreWork, NumberOrder1CoreWork);
PLATFORM_REGISTER_COMPONENT(NumberOrder2CoreWork, NumberOrder2CoreWork);

namespace {

// `check` is the slot count of the first core. The Hundred3 and Skip3 branches don't read it, so
// the second work passes 0.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setup, int check) {
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<Row>("tasks");
    // Goes over the whole table, not just the row of this task, so a bad row shows up before its
    // own turn.
    setup.Tables().CheckOnce([&] {
        if constexpr (std::is_same_v<Row, WorkNumberHundred3Master>) NumberOrderRows::Check(path, table.All());
        else if constexpr (std::is_same_v<Row, WorkNumberSkip3Master>) NumberOrderRows::Check(path, table.All(), false);
        else NumberOrderRows::Check(path, table.All(), check);
    });
    const Row* row = &TaskTable::TaskRow(table.All(), setup);
    return *row;
}

}  // namespace

// Static, so it is shared by all instances and outlasts each of them. It holds the blanks of the
// last "hundred" question.
std::vector<int>& NumberOrder1CoreWork::OldCorrectNumbers() {
    static std::vector<int> old;
    return old;
}

Platform::Task<> NumberOrder1CoreWork::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy in the coroutine's own frame, as the parameter is a reference and the core still
    // reads the setup while it is awaited below.
    const WorkMixPatternSetupData setup = setupData;
    NumberOrder1Core::NumberOrder1CoreController* core = m_coreController.Get();
    std::vector<int> numbers, blanks, wrong;
    if (setup.Row().Is("draw", "hundred")) {
        const auto& row = TaskRow<WorkNumberHundred1Master>(setup, core->SlotCount());
        // Ten numbers one apart: a start of 41 gives 41 to 50. The core throws unless its template
        // has ten slots.
        numbers = NumberOrderRows::Steps(row.StartNumber(), 1, 10);
        // The earlier blanks are an input to the draw, so they may be overwritten only after it.
        // `wrong` stays empty in this branch, so every card has a slot.
        blanks = NumberOrderRows::HundredGaps(numbers, row.HideNumbers(), OldCorrectNumbers());
        OldCorrectNumbers() = blanks;
    } else {
        const auto& row = TaskRow<WorkNumberSkip2Master>(setup, core->SlotCount());
        numbers = row.Numbers();
        // A mission's rows give the same sequence: it draws its blanks again while they were asked.
        NumberOrderRows::SkipGaps gaps = AskedInScene::DrawNew(
            [&] { return NumberOrderRows::DrawSkipGaps(numbers, row.IncorrectCount()); },
            [&numbers](const NumberOrderRows::SkipGaps& drawn) {
                std::vector<std::string> blankParts, wrongParts;
                for (const int blank : drawn.blanks) blankParts.push_back(std::to_string(blank));
                for (const int card : drawn.wrong) wrongParts.push_back(std::to_string(card));
                // The key names the sequence by its two ends, then the blanks and the wrong cards.
                // For 10, 20, 30, 40, 50 it starts with "skip-gaps:10,50:". A draw that differs in
                // a blank or a wrong card is a new question.
                return "skip-gaps:" + std::to_string(numbers.front()) + "," + std::to_string(numbers.back()) + ":" +
                       AskedInScene::Unordered(std::move(blankParts)) + ":" + AskedInScene::Unordered(std::move(wrongParts));
            });
        blanks = std::move(gaps.blanks);
        wrong = std::move(gaps.wrong);
    }
    // The first core leaves the title to its caller, so it is set here. The second core sets its
    // own.
    setup.SetRowTitle({});
    Platform::Task<> screen = core->SetupAsync(setup, numbers, blanks, wrong);
    co_await screen;
}

Platform::Task<> NumberOrder2CoreWork::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    std::vector<int> numbers;
    bool isLarge = false;
    if (setup.Row().Is("draw", "hundred")) {
        const auto& row = TaskRow<WorkNumberHundred3Master>(setup, 0);
        // The possible first numbers, of which one is drawn. With start 31 and width 6 they are 31
        // to 36, and a drawn 33 asks for 33 to 37.
        const std::vector<int> firsts = NumberOrderRows::Steps(row.StartNumber(), 1, row.Width());
        numbers = NumberOrderRows::Steps(UsedValuesStatic::Get(firsts), 1, 5);
        isLarge = row.IsLarge();
    } else {
        // A sequence's few windows come up again; the mission orders each once.
        const std::vector<int>& sequence = TaskRow<WorkNumberSkip3Master>(setup, 0).Numbers();
        // The two ends are enough as a key, because a window is an unbroken part of the one
        // sequence.
        numbers = AskedInScene::DrawNew([&] { return NumberOrderRows::WindowOfFive(sequence); }, [](const std::vector<int>& window) {
            return "skip-window:" + std::to_string(window.front()) + "," + std::to_string(window.back());
        });
    }
    // The hint is for task 1 only. The first core makes the same test itself, while this one is
    // told.
    Platform::Task<> screen = m_coreController->SetupAsync(setup, numbers, isLarge, setup.TaskId() == 1);
    co_await screen;
}

}  // namespace MyProject::NumberOrderCore
