/*
 * Draws the cards of one task and checks that the task rows can be drawn at all. Draw and Check
 * choose between two pairs of task and pattern tables by the work row's "task_rows" value and run
 * the same template code on either pair, with small overloads where the row types differ. Check
 * goes through the whole task table, while Draw reads only the row of the current task. Both
 * report a row that does not fit by throwing through Refuse.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardAll1/MemoryCardAll1Draw.h"
#include <string>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Master/Generated/Scripts/Runtime/WorkMemoryCard1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardPicks.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryTrump/Master/Generated/Scripts/Runtime/WorkMemoryTrump1Master.h"

namespace MyProject::MemoryCard::MemoryCardAll1 {

namespace {

// Any value other than "trump" leads to the card tables. Draw and Check both ask here, so the
// tables checked are the ones drawn from.
bool Trump(const WorkMixPatternSetupData& setupData) { return setupData.Row().Is("task_rows", "trump"); }

// The pattern ids a task row names: its pattern ids, or a playing-card row's numbers.
const std::vector<int>& Candidates(const WorkMemoryCard1Master& row) { return row.PatternIds(); }
const std::vector<int>& Candidates(const WorkMemoryTrump1Master& row) { return row.Numbers(); }
// Pick must return one of the ids that Candidates lists for the same row type, since those are the
// ids CheckFrom has looked at.
int Pick(const WorkMemoryCard1Master& row) { return UsedPatternIds::GetUnusedPatternId(row); }
int Pick(const WorkMemoryTrump1Master& row) { return UsedValuesStatic::Get(row.Numbers()); }

template <class TaskRow, class PatternRow>
AllDraw DrawFrom(const WorkMixPatternSetupData& setupData) {
    const auto& tasks = setupData.Tables().Get<TaskRow>("tasks");
    const TaskRow* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!row) Refuse(Where(setupData), "no row in " + setupData.Row().TablePath("tasks"));
    const auto& patterns = setupData.Tables().Get<PatternRow>("pictures");
    return AskedInScene::DrawNew(
        [&] {
            // The pattern is picked inside the function given to DrawNew, so each call picks
            // afresh and is not bound to one pattern.
            const PatternRow& pattern = PatternOf(patterns, Pick(*row), Where(setupData));
            return AllDraw{UsedCommonSpriteManager::UnusedElementsAtRandom(PicturesOf(pattern, Where(setupData)), row->CardCount()), row->Interval()};
        },
        [](const AllDraw& draw) {
            std::string question;
            // The ids are joined in card order, so the same pictures in another order make a
            // different question: "a,b," is not "b,a,". The comma keeps ids 1 and 12 apart from 11
            // and 2.
            for (const CommonSpriteMaster* card : draw.cards) question += card->CommonSpriteId() + ",";
            return question;
        });
}

template <class TaskRow, class PatternRow>
void CheckFrom(const WorkMixPatternSetupData& setupData) {
    const std::string where = "card memory work " + setupData.Row().Id() + " (" + setupData.Row().TablePath("tasks") + ")";
    const auto& patterns = setupData.Tables().Get<PatternRow>("pictures");
    // Every row is checked, not just the current task's, so a bad row shows up even when another
    // task is being set up.
    for (const TaskRow& row : setupData.Tables().Get<TaskRow>("tasks").All()) {
        const std::string task = where + " task " + std::to_string(row.TaskId());
        // The controller places its cursor on the first card, so a row without cards could not be
        // played.
        if (row.CardCount() < 1) Refuse(task, "needs a card");
        // Zero is allowed and means no pause before the choices pop in.
        if (row.Interval() < 0) Refuse(task, "negative pause");
        // Only different pictures count: for a row of 4 cards, a pattern listing 4 ids with one
        // repeated has 3 pictures and is refused.
        CheckPatterns(task, Candidates(row), row.CardCount(), std::to_string(row.CardCount()) + " cards", patterns);
    }
}

}  // namespace

AllDraw Draw(const WorkMixPatternSetupData& setupData) {
    return Trump(setupData) ? DrawFrom<WorkMemoryTrump1Master, WorkMemoryTrump1PatternMaster>(setupData)
                            : DrawFrom<WorkMemoryCard1Master, WorkMemoryCard1PatternMaster>(setupData);
}

// Throws at the first row that fails. SetupAsync puts this ahead of Draw, which relies on it for
// having enough pictures.
void Check(const WorkMixPatternSetupData& setupData) {
    if (Trump(setupData)) CheckFrom<WorkMemoryTrump1Master, WorkMemoryTrump1PatternMaster>(setupData);
    else CheckFrom<WorkMemoryCard1Master, WorkMemoryCard1PatternMaster>(setupData);
}

}  // namespace MyProject::MemoryCard::MemoryCardAll1
