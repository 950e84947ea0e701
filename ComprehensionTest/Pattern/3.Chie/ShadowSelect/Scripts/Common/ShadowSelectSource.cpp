// The shadow choice test: its level table and pairs of catalogue pictures as a same-or-different source.
#include <map>
#include <memory>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "ComprehensionTest/Pattern/3.Chie/ShadowSelect/Scripts/Common/ShadowSelectRows.h"
#include "Platform/Core/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::ShadowSelect {

// Checks the pairs first and then the levels that refer to them, so a level needs no more than an
// existing row for each pair id it lists.
void Validate(std::span<const ComprehensionTestLevelMaster> levels, const std::string& levelTable, std::span<const WorkShadowSame1PatternMaster> pairs,
              const std::string& pairTable) {
    for (const WorkShadowSame1PatternMaster& pair : pairs) {
        const std::string row = std::to_string(pair.PatternId());
        const std::vector<const CommonSpriteMaster*> pictures = pair.CommonSpriteMasters();
        // Relies on CommonSpriteMasters() and CommonSpriteIds() having the same order: a null at
        // index 1 is reported with the id at index 1.
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!pictures[i]) ChoiceQuestionFlow::RefuseRow(pairTable, row, "picture " + pair.CommonSpriteIds()[i] + " is not in the catalogue");
        // Compares ids, not pictures. It comes after the catalogue check, so an unknown id given
        // twice is reported as missing from the catalogue.
        if (pair.CommonSpriteId1() == pair.CommonSpriteId2()) ChoiceQuestionFlow::RefuseRow(pairTable, row, "one picture twice");
    }
    for (const ComprehensionTestLevelMaster& level : levels) {
        // Without this, a level with no pairs would pass the loop below and leave Draw with
        // nothing to choose from.
        if (level.PatternIds().empty()) ChoiceQuestionFlow::RefuseRow(levelTable, level.ComprehensionTestId(), "lists no pair");
        for (const int id : level.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(pairs, id))
                ChoiceQuestionFlow::RefuseRow(levelTable, level.ComprehensionTestId(), "pair " + std::to_string(id) + " has no row in " + pairTable);
    }
}

// The functions stored here are called after this one returns, so each captures its own copy of
// the pointers. The pictures they point to are not copied and must outlive the list.
SameOrDifferent::PictureList PictureListOf(const std::vector<const CommonSpriteMaster*>& pair) {
    SameOrDifferent::PictureList list;
    list.pictures.assign(pair.begin(), pair.end());
    // Shuffles anew on each call and leaves the captured pair in its order, while oddOneOut below
    // hands the pair out in table order.
    list.sampleChoices = [shown = list.pictures] { return Sorvel::EnumerableExtensionMethods::ShuffleSafe(shown); };
    list.oddOneOut = [shown = list.pictures] { return shown; };
    list.main = [pair]() -> SameOrDifferent::Picture {
        // The picker gives nothing only when the pair has no picture at all; the check refuses such a pair.
        const CommonSpriteMaster* main = UsedCommonSpriteManager::UnusedElementAtRandom(pair);
        // Both branches are plain sprite pointers, converted to a Picture on return. For an empty
        // vector at() throws std::out_of_range instead of reading past the end.
        return main ? main : pair.at(0);
    };
    return list;
}

namespace {

// A level table with the pair table it was checked against; the shared pointers keep the rows of
// both alive.
struct Tables {
    std::shared_ptr<const ComprehensionTestLevelMasterTableObject> levels;
    std::shared_ptr<const MasterTableObject<WorkShadowSame1PatternMaster>> pairs;
};

// Loads and checks each combination of table names once. A second level table using the same pair
// table gets its own entry, because its pair ids have to be checked too.
const Tables& TablesOf(const std::string& levelTable, const std::string& pairTable) {
    static std::map<std::pair<std::string, std::string>, Tables> checked;
    const auto key = std::make_pair(levelTable, pairTable);
    if (const auto found = checked.find(key); found != checked.end()) return found->second;
    Tables tables{ComprehensionTestLevelMaster::LoadTableObject(levelTable), WorkShadowSame1PatternMaster::LoadTableObject(pairTable)};
    // Validate dereferences both tables, so a missing one has to be reported before it is called.
    if (!tables.levels) throw Platform::InvalidOperationException("ShadowSelect: no level table " + levelTable);
    if (!tables.pairs) throw Platform::InvalidOperationException("ShadowSelect: no pair table " + pairTable);
    Validate(tables.levels->All(), levelTable, tables.pairs->All(), pairTable);
    // Only checked tables get this far; after a throw nothing is stored and the next call starts
    // over. Callers may keep the reference, since later insertions into a std::map leave existing
    // elements in place.
    return checked.emplace(key, std::move(tables)).first->second;
}

// Finds the level's row, lets UsedPatternIds draw one of its pair ids and turns that pair's two
// catalogue pictures into the question's picture list.
SameOrDifferent::PictureList Draw(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& levelTable, const std::string& pairTable) {
    const Tables& tables = TablesOf(levelTable, pairTable);
    const ComprehensionTestLevelMaster* row =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), setupData.ComprehensionTestId());
    if (!row) throw Platform::InvalidOperationException(levelTable + ": no row for " + setupData.ComprehensionTestId());
    const int id = UsedPatternIds::GetUnusedPatternId(*row);
    const WorkShadowSame1PatternMaster* found = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.pairs->All(), id);
    // Guards the dereference below. The load check has already matched each listed id with a row,
    // so a listed id does not end here.
    if (!found) throw Platform::InvalidOperationException(pairTable + ": no row for pair " + std::to_string(id));
    return PictureListOf(found->CommonSpriteMasters());
}

// Static initialisation registers the source, so this object file must be linked in for "shadow"
// to be found. Draw goes in the second slot because it returns a PictureList, not a Pair.
[[maybe_unused]] const bool registered = [] {
    SameOrDifferent::RegisterSource("shadow", {{}, Draw});
    return true;
}();

}  // namespace

}  // namespace MyProject::ShadowSelect
