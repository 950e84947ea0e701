/*
 * Checks the task rows of the food works and draws one playable task from them. DrawTask loads the
 * rows with Check as their test and passes the chosen row to Draw, which picks counts, a kind and
 * pictures at random. Check and Draw build their pools with the same two functions, so the sizes
 * checked are the sizes drawn from. A Task holds pointers into the row, the kinds and the
 * catalogue, so these must outlive it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/Common/FoodDraw.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Master/Generated/Scripts/Runtime/WorkSelectFood1Master.h"

namespace MyProject::SelectFood {

namespace {
bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Returns the address of the first row with this id, or null if there is none. The pointer is
// borrowed from the caller's rows.
const CommonSpriteSubCategoryMaster* Find(std::span<const CommonSpriteSubCategoryMaster> rows, int id) {
    auto it = std::find_if(rows.begin(), rows.end(), [id](const CommonSpriteSubCategoryMaster& r) { return r.PatternId() == id; });
    return it == rows.end() ? nullptr : &*it;
}

// Draws up to count pictures without repeats by shuffling and cutting. The pool comes by value, so
// the caller's list keeps its order. A pool of 5 asked for 8 gives all 5, and a negative count
// gives none.
Pictures First(Pictures pool, int count) {
    Sorvel::EnumerableExtensionMethods::Shuffle(pool);
    pool.resize(std::min(pool.size(), static_cast<size_t>(std::max(count, 0))));
    return pool;
}

// What the child sees: the kind and the pictures, whatever their places.
std::string Question(const Task& task) {
    std::vector<std::string> ids;
    for (const CommonSpriteMaster* picture : task.pictures) ids.push_back(picture->CommonSpriteId());
    // The kind id stands in front, so the same pictures asked for another kind count as a
    // different question.
    return std::to_string(task.subCategory->PatternId()) + ":" + AskedInScene::Unordered(std::move(ids));
}
}  // namespace

// A picture may belong to several kinds; one match is enough. The result points into the catalogue
// and copies no rows.
Pictures WantedPool(std::span<const CommonSpriteMaster> catalogue, int subCategoryId) {
    Pictures out;
    for (const CommonSpriteMaster& picture : catalogue)
        if (picture.IsUseWorkNumber() && Has(picture.SpriteSubCategoryIds(), subCategoryId)) out.push_back(&picture);
    return out;
}

Pictures DistractorPool(std::span<const CommonSpriteMaster> catalogue, const std::vector<int>& incorrectSubCategoryIds, int subCategoryId) {
    Pictures out;
    for (const CommonSpriteMaster& picture : catalogue) {
        // Independent pictures are barred here but not in WantedPool: they can be asked for, yet
        // never serve as wrong ones.
        if (!picture.IsUseWorkNumber() || picture.IsIndependent()) continue;
        const std::vector<int>& ids = picture.SpriteSubCategoryIds();
        // Tested before the other kinds, so it wins: with kind 5 asked and kind 2 as the other, a
        // picture of kinds 2 and 5 is left out. It also keeps a wanted picture from being dealt
        // twice.
        if (Has(ids, subCategoryId)) continue;
        if (std::any_of(ids.begin(), ids.end(), [&](int id) { return Has(incorrectSubCategoryIds, id); })) out.push_back(&picture);
    }
    return out;
}

// Tests a row against its worst combination of counts, since Draw picks the counts independently
// of each other. The first problem found throws, so later tests can build on earlier ones.
void Check(const std::string& path, std::span<const WorkSelectFood1Master> rows, std::span<const CommonSpriteSubCategoryMaster> subCategories,
           std::span<const CommonSpriteMaster> catalogue, const Needs& needs) {
    for (const WorkSelectFood1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
        // The empty lists must be ruled out first: minmax_element returns the end of an empty
        // list, which must not be dereferenced below.
        if (row.TotalCounts().empty()) fail("no picture count");
        if (row.CorrectCounts().empty()) fail("no count of wanted pictures");
        if (row.CorrectSubCategoryIds().empty()) fail("no kind to name");
        const auto [fewest, most] = std::minmax_element(row.TotalCounts().begin(), row.TotalCounts().end());
        const auto [fewestWanted, mostWanted] = std::minmax_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
        // Both counts are drawn apart: every wanted count must fit every count shown.
        if (*fewestWanted < 1 || *mostWanted > *fewest)
            fail("wanted counts " + std::to_string(*fewestWanted) + " to " + std::to_string(*mostWanted) + " do not fit " + std::to_string(*fewest) +
                 " pictures");
        // A limit left unset in needs is skipped, so one check serves both the board with a grid
        // and the row of cards.
        if (needs.maxCards && *most > *needs.maxCards)
            fail(std::to_string(*most) + " cards, the row holds " + std::to_string(*needs.maxCards));
        if (needs.layoutWithin)
            for (int n : row.TotalCounts())
                if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(n, *needs.layoutWithin), nullptr).empty())
                    fail("no layout of " + std::to_string(n) + " pictures within " + std::to_string(needs.layoutWithin->Column()) + " x " +
                         std::to_string(needs.layoutWithin->Row()));
        // The other kinds need no more than a row; a name and a voice are asked of the kinds that
        // can be named in the title.
        for (int id : row.IncorrectSubCategoryIds())
            if (!Find(subCategories, id)) fail("other kind " + std::to_string(id) + " has no row");
        for (int id : row.CorrectSubCategoryIds()) {
            const CommonSpriteSubCategoryMaster* subCategory = Find(subCategories, id);
            if (!subCategory) fail("kind " + std::to_string(id) + " has no row");
            if (subCategory->Name().empty() || subCategory->VoiceFileName().empty()) fail("kind " + std::to_string(id) + " has no name to show and say");
            const int wanted = static_cast<int>(WantedPool(catalogue, id).size());
            const int others = static_cast<int>(DistractorPool(catalogue, row.IncorrectSubCategoryIds(), id).size());
            // The most wanted pictures and the most others come from opposite ends of the wanted
            // counts. With totals 4 and 6 and wanted counts 1 and 2, the kind needs 2 pictures and
            // the others 6 - 1 = 5.
            if (wanted < *mostWanted || others < *most - *fewestWanted)
                fail("kind " + std::to_string(id) + " has " + std::to_string(wanted) + " pictures and " + std::to_string(others) +
                     " of other kinds, fewer than " + std::to_string(*mostWanted) + " and " + std::to_string(*most - *fewestWanted));
        }
    }
}

// Goes by the count drawn from the row; the controllers choose the title's wording by it.
bool Task::IsMultiple() const { return correctCount > 1; }

bool Task::IsWanted(const CommonSpriteMaster* picture) const { return std::find(correct.begin(), correct.end(), picture) != correct.end(); }

// The range is tested before the cast and the access, so -1 or an index past the end is simply not
// wanted.
bool Task::IsWanted(int index) const { return index >= 0 && index < static_cast<int>(pictures.size()) && IsWanted(pictures[static_cast<size_t>(index)]); }

// Walks the board in order, which gives ascending positions: with wanted pictures in the second
// and fourth place the result is 1 and 3.
std::vector<int> Task::WantedIndices() const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        if (IsWanted(i)) out.push_back(i);
    return out;
}

Task Draw(const WorkSelectFood1Master& row, std::span<const CommonSpriteSubCategoryMaster> subCategories, std::span<const CommonSpriteMaster> catalogue) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // One complete attempt, free of outside effects apart from the random draws, so DrawNew can
    // call it again when the question is a repeat.
    auto once = [&] {
        Task task;
        task.row = &row;
        task.totalCount = ElementAtRandom(row.TotalCounts());
        task.correctCount = ElementAtRandom(row.CorrectCounts());
        const int id = ElementAtRandom(row.CorrectSubCategoryIds());
        task.subCategory = Find(subCategories, id);
        if (!task.subCategory) throw Platform::InvalidOperationException("food draw: kind " + std::to_string(id) + " has no row");
        // The kind is fixed before the pictures, as both pools depend on it.
        task.correct = First(WantedPool(catalogue, id), task.correctCount);
        // By id as text, as the hint's first card is the one that sorts first.
        std::sort(task.correct.begin(), task.correct.end(),
                  [](const CommonSpriteMaster* a, const CommonSpriteMaster* b) { return a->CommonSpriteId() < b->CommonSpriteId(); });
        task.pictures = task.correct;
        // The others fill up what the wanted pictures leave: a total of 5 with 2 wanted takes 3.
        // Check has made sure that the difference is not negative.
        const Pictures others = First(DistractorPool(catalogue, row.IncorrectSubCategoryIds(), id), task.totalCount - task.correctCount);
        task.pictures.insert(task.pictures.end(), others.begin(), others.end());
        // Shuffles the board list alone; correct is a separate copy and stays sorted by id.
        Shuffle(task.pictures);
        return task;
    };
    return AskedInScene::DrawNew(once, Question);
}

Task DrawTask(const WorkMixPatternSetupData& setupData, const Needs& needs) {
    WorkRowTables& tables = setupData.Tables();
    const auto& subCategories = tables.Get<CommonSpriteSubCategoryMaster>("patterns");
    // The check sees the same kinds and the same catalogue that Draw gets below, so a row that
    // passes can be drawn in full.
    const auto& rows = TaskTable::Load<WorkSelectFood1Master>(setupData, [&](const std::string& path, std::span<const WorkSelectFood1Master> all) {
        Check(path, all, subCategories.All(), CommonSpriteMasterTable::All(), needs);
    });
    return Draw(TaskTable::TaskRow(rows, setupData), subCategories.All(), CommonSpriteMasterTable::All());
}

// The first entry is the placeholder in the title text, followed by the text shown for it and the
// voice file to play.
WorkTitleValue NameValue(const CommonSpriteSubCategoryMaster& subCategory) { return {"name", subCategory.Name(), subCategory.VoiceFileName()}; }

}  // namespace MyProject::SelectFood
