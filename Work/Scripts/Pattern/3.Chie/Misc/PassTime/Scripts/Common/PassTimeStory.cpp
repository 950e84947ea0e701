/*
 * Checks every task of a story table, draws one task with a random branch, and picks and loads the
 * picture rows of its story. Draw has Validate go over the task table before a row is used, and
 * the caller's BranchCheck decides which branches can be played. Rows are raw pointers into the
 * pattern table and also serve as keys: SpriteOf finds a picture by the place its row had in the
 * list given to LoadAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/Common/PassTimeStory.h"

#include <algorithm>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::PassTime::PassTimeStory {

// Tries every branch of every task, not just the one drawn later, so a bad row shows on any run
// and not only when chance picks it. The first failure throws and ends the check.
void Validate(const Table& table, const PatternTable& patterns, const std::string& tableName, const BranchCheck& check) {
    for (const WorkPassTime1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": story " + std::to_string(row.GroupId());
        if (row.Branch().empty()) throw Platform::InvalidOperationException(where + ": no branch");
        // The check gets the story across all its branches, since a card may show a picture from a
        // branch other than the drawn one.
        const Rows story = OfGroup(patterns, row.GroupId(), [](const auto&) { return true; });
        for (int branch : row.Branch())
            if (const std::string reason = check(row, story, branch); !reason.empty())
                throw Platform::InvalidOperationException(where + " branch " + std::to_string(branch) + ": " + reason);
    }
}

Task Draw(std::shared_ptr<const Table>& table, std::shared_ptr<const PatternTable>& patterns, const WorkMixPatternSetupData& setupData,
          const BranchCheck& check) {
    // The table is stored through the caller's pointer, so the caller keeps alive the rows that
    // task.patterns and the later Rows point into. A table already handed in stays as it is.
    if (!patterns) patterns = KanaTaskTable::Held(setupData.Tables().Get<WorkPassTime1PatternMaster>("pictures"));
    const PatternTable& pictures = *patterns;
    Task task;
    if (table) {
        Validate(*table, pictures, KanaTaskTable::kGivenTable, check);
        task.row = &KanaTaskTable::TaskRowIn(*table, KanaTaskTable::kGivenTable, setupData);
    } else {
        task.row = &KanaTaskTable::FindTaskRow<WorkPassTime1Master>(
            setupData, [&](const Table& rows, const std::string& name) { Validate(rows, pictures, name, check); });
    }
    // Validate has refused tasks with an empty branch list, so there is at least one to pick from.
    task.branch = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.row->Branch());
    task.patterns = patterns.get();
    return task;
}

Rows OfGroup(const PatternTable& patterns, int groupId, const std::function<bool(const WorkPassTime1PatternMaster&)>& filter) {
    Rows rows;
    for (const WorkPassTime1PatternMaster& row : patterns)
        if (row.GroupId() == groupId && filter(row)) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
    return rows;
}

size_t StepCount(const Rows& story, int order) {
    return static_cast<size_t>(std::count_if(story.begin(), story.end(), [order](const auto* row) { return row->Order() == order; }));
}

std::string Pictures(size_t count) { return std::to_string(count) + (count == 1 ? " picture" : " pictures"); }

std::string TwoCardsOfStep(const Rows& story, int order) {
    // Only two cards are made: a third picture of the step could leave the right one without a card.
    const size_t count = StepCount(story, order);
    // Three rows of step 2 give "step 2 has 3 pictures, not 2".
    return count == 2 ? std::string() : "step " + std::to_string(order) + " has " + Pictures(count) + ", not 2";
}

Platform::Task<std::vector<SpritePtr>> LoadAsync(const Platform::Component* owner, const Rows& rows) {
    // Both loads are created before either is awaited, so the voices need not wait for the
    // sprites.
    auto voices = VoicePlayer::LoadAsync(owner, std::vector<const IHasVoiceFileName*>(rows.begin(), rows.end()));
    auto sprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), owner);
    std::vector<SpritePtr> loaded = co_await std::move(sprites);
    co_await std::move(voices);
    co_return loaded;
}

SpritePtr SpriteOf(const Rows& loaded, const std::vector<SpritePtr>& sprites, const WorkPassTime1PatternMaster* row) {
    // Rows are matched by address, so loaded must hold the same pointers, in the same order, as
    // the list given to LoadAsync.
    const auto at = std::find(loaded.begin(), loaded.end(), row);
    if (at == loaded.end()) return nullptr;
    const size_t i = static_cast<size_t>(at - loaded.begin());
    return i < sprites.size() ? sprites[i] : nullptr;
}

}  // namespace MyProject::PassTime::PassTimeStory
