// The same-object choice test: its level and pattern tables as a same-or-different source.
#include <map>
#include <memory>
#include <set>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "ComprehensionTest/Pattern/3.Chie/SameSelect/Scripts/Common/SameSelectRows.h"
#include "Platform/Core/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::SameSelect {

// Returns pointers into the pictures span, one per listed id, so out[i] belongs to
// PatternSpriteIds()[i].
std::vector<const PatternSpriteMaster*> PicturesOf(const ComprehensionTestSameSelect1PatternMaster& pattern, std::span<const PatternSpriteMaster> pictures) {
    std::vector<const PatternSpriteMaster*> out;
    for (const int id : pattern.PatternSpriteIds()) {
        const PatternSpriteMaster* found = nullptr;
        for (const PatternSpriteMaster& picture : pictures)
            if (picture.PatternSpriteId() == id) {
                found = &picture;
                break;
            }
        // A missing picture is kept as nullptr so that the positions still match. Ids 4, 9, 7
        // without a row for 9 give two pictures with a nullptr between them, and Validate can name
        // 9 from index 1.
        out.push_back(found);
    }
    return out;
}

// Patterns are checked before levels, and all of them are, even those no level lists. A level
// therefore only needs its pattern ids to exist, as the patterns behind them have passed by then.
void Validate(std::span<const ComprehensionTestLevelMaster> levels, const std::string& levelTable, std::span<const ComprehensionTestSameSelect1PatternMaster> patterns,
              const std::string& patternTable, std::span<const PatternSpriteMaster> pictures) {
    for (const ComprehensionTestSameSelect1PatternMaster& pattern : patterns) {
        const std::string row = std::to_string(pattern.PatternId());
        if (pattern.PatternSpriteIds().size() < 2) ChoiceQuestionFlow::RefuseRow(patternTable, row, "fewer than two pictures");
        std::set<int> seen;
        // insert reports false for an id already in the set: with 5, 8, 5 the third insert fails.
        // A list 5, 5 passes the size check above and is stopped here.
        for (const int id : pattern.PatternSpriteIds())
            if (!seen.insert(id).second) ChoiceQuestionFlow::RefuseRow(patternTable, row, "picture " + std::to_string(id) + " listed twice");
        const auto found = PicturesOf(pattern, pictures);
        for (size_t i = 0; i < found.size(); ++i)
            if (!found[i]) ChoiceQuestionFlow::RefuseRow(patternTable, row, "picture " + std::to_string(pattern.PatternSpriteIds()[i]) + " has no picture row");
    }
    for (const ComprehensionTestLevelMaster& level : levels) {
        // An empty list has to be refused on its own, because the loop below would pass it without
        // a single check.
        if (level.PatternIds().empty()) ChoiceQuestionFlow::RefuseRow(levelTable, level.ComprehensionTestId(), "lists no pattern");
        for (const int id : level.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id))
                ChoiceQuestionFlow::RefuseRow(levelTable, level.ComprehensionTestId(), "pattern " + std::to_string(id) + " has no row in " + patternTable);
    }
}

// Builds the list's pictures and the functions that choose from them. Each function captures its
// own copy of the pointers, since it is called after this function's locals are gone; the picture
// rows themselves must outlive the list.
SameOrDifferent::PictureList PictureListOf(const std::vector<const PatternSpriteMaster*>& pictures) {
    SameOrDifferent::PictureList list;
    list.pictures.assign(pictures.begin(), pictures.end());
    list.sampleChoices = [shown = list.pictures] { return Sorvel::EnumerableExtensionMethods::RandomElements(shown, 2); };
    // Shares the function, not a result: each call to either one makes its own draw of two.
    list.oddOneOut = list.sampleChoices;
    // Captures the original vector rather than list.pictures, because the picker works on
    // PatternSpriteMaster pointers; the stated return type turns its choice into a Picture.
    list.main = [pictures]() -> SameOrDifferent::Picture { return UsedPatternMasters::Get(pictures); };
    return list;
}

namespace {

// The two tables that were checked against each other. Holding them by shared_ptr keeps the rows
// that Draw points to alive.
struct Tables {
    std::shared_ptr<const ComprehensionTestLevelMasterTableObject> levels;
    std::shared_ptr<const ComprehensionTestSameSelect1PatternMasterTableObject> patterns;
};

const Tables& TablesOf(const std::string& levelTable, const std::string& patternTable) {
    // Keyed by both names, because Validate checks the level table against one particular pattern
    // table. The same level table with another pattern table is a new entry with its own check.
    static std::map<std::pair<std::string, std::string>, Tables> checked;
    const auto key = std::make_pair(levelTable, patternTable);
    if (const auto found = checked.find(key); found != checked.end()) return found->second;
    Tables tables{ComprehensionTestLevelMaster::LoadTableObject(levelTable), ComprehensionTestSameSelect1PatternMaster::LoadTableObject(patternTable)};
    // Both null checks must come before Validate, whose arguments dereference the two pointers.
    if (!tables.levels) throw Platform::InvalidOperationException("SameSelect: no level table " + levelTable);
    if (!tables.patterns) throw Platform::InvalidOperationException("SameSelect: no pattern table " + patternTable);
    Validate(tables.levels->All(), levelTable, tables.patterns->All(), patternTable, PatternSpriteMasterTable::All());
    // Reached only when the check has passed, so a faulty pair of tables is never cached. The
    // returned reference stays good while later pairs are added, as std::map does not move its
    // elements.
    return checked.emplace(key, std::move(tables)).first->second;
}

// Goes from level id to level row, from there to one pattern id drawn by UsedPatternIds, then to
// the pattern row and its pictures.
SameOrDifferent::PictureList Draw(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& levelTable, const std::string& patternTable) {
    const Tables& tables = TablesOf(levelTable, patternTable);
    const ComprehensionTestLevelMaster* row =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), setupData.ComprehensionTestId());
    if (!row) throw Platform::InvalidOperationException(levelTable + ": no row for " + setupData.ComprehensionTestId());
    const int id = UsedPatternIds::GetUnusedPatternId(*row);
    const ComprehensionTestSameSelect1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), id);
    // Validate has already found a row for each id the level lists, so this stops only an id from
    // outside that list.
    if (!pattern) throw Platform::InvalidOperationException(patternTable + ": no row for pattern " + std::to_string(id));
    return PictureListOf(PicturesOf(*pattern, PatternSpriteMasterTable::All()));
}

// Registers the source during static initialisation. Draw fills the second slot, for sources that
// return a PictureList and use both table names; the Pair slot stays empty.
[[maybe_unused]] const bool registered = [] {
    SameOrDifferent::RegisterSource("same_object", {{}, Draw});
    return true;
}();

}  // namespace

}  // namespace MyProject::SameSelect
