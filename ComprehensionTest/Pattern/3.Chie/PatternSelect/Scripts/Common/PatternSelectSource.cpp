// The pattern choice test: its level table and the pattern pictures as a same-or-different source.
#include <map>
#include <memory>
#include <set>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMastersExtras.h"
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "ComprehensionTest/Pattern/3.Chie/PatternSelect/Scripts/Common/PatternSelectRows.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::PatternSelect {

// The search by id takes a vector of pointers, so the span's rows are first listed by address. No
// row is copied: the pointers lead into the caller's table and hold only as long as it does.
std::vector<const PatternSpriteMaster*> PicturesOf(std::span<const PatternSpriteMaster> pictures, const std::string& subPatternId) {
    std::vector<const PatternSpriteMaster*> rows;
    rows.reserve(pictures.size());
    for (const PatternSpriteMaster& picture : pictures) rows.push_back(&picture);
    return PatternSpriteMasterExtensionMethods::FindAllBySubPatternId(rows, subPatternId);
}

void Validate(std::span<const ComprehensionTestPatternSelect1Master> levels, const std::string& levelTable, std::span<const PatternSpriteMaster> pictures) {
    for (const ComprehensionTestPatternSelect1Master& level : levels) {
        // The set drops repeats, so a row listing "a", "a" counts as one sub-pattern and is
        // refused.
        const std::set<std::string> ids(level.PatternIdsString().begin(), level.PatternIdsString().end());
        auto refuse = [&](const std::string& fault) { ChoiceQuestionFlow::RefuseRow(levelTable, level.ComprehensionTestId(), fault); };
        if (ids.size() < 2) refuse("fewer than two different sub-patterns");
        for (const std::string& id : ids) {
            const auto of = PicturesOf(pictures, id);
            // An id that no picture carries is caught here as well, since it finds zero pictures.
            if (of.size() < 3) refuse("sub-pattern \"" + id + "\" has fewer than three pictures");
            // A sub-pattern is one pattern: a picture of another pattern, or a plain one, would be "the same" by it.
            for (const PatternSpriteMaster* picture : of) {
                if (picture->IsPlain()) refuse("sub-pattern \"" + id + "\" holds the plain picture " + picture->SpriteFileName());
                // Comparing with the first picture is enough: if each has its pattern, they all
                // share one. With patterns P, P, Q the third picture is refused.
                if (picture->PatternId() != of.front()->PatternId())
                    refuse("sub-pattern \"" + id + "\" holds the patterns " + of.front()->PatternId() + " and " + picture->PatternId());
            }
        }
    }
}

SameOrDifferent::Pair PairOf(std::span<const PatternSpriteMaster> pictures, std::vector<std::string> ids) {
    SameOrDifferent::Pair pair;
    // The lambda runs after PairOf has returned, so it owns the ids and a copy of the span. Kind 0
    // reads ids[0] and kind 1 ids[1]; an index past the list makes at() throw std::out_of_range.
    pair.pictures = [pictures, ids = std::move(ids)](int kind, int count) {
        const auto of = PicturesOf(pictures, ids.at(static_cast<size_t>(kind)));
        std::vector<SameOrDifferent::Picture> out;
        for (const PatternSpriteMaster* picture : UsedPatternMasters::Get(of, count)) out.push_back(picture);
        return out;
    };
    return pair;
}

namespace {

// The static map keeps each checked table alive under its name, so later questions skip both the
// load and the check.
std::shared_ptr<const ComprehensionTestPatternSelect1MasterTableObject> LevelsOf(const std::string& table) {
    static std::map<std::string, std::shared_ptr<const ComprehensionTestPatternSelect1MasterTableObject>> checked;
    if (const auto found = checked.find(table); found != checked.end()) return found->second;
    auto loaded = ComprehensionTestPatternSelect1Master::LoadTableObject(table);
    if (!loaded) throw Platform::InvalidOperationException("PatternSelect: no level table " + table);
    Validate(loaded->All(), table, PatternSpriteMasterTable::All());
    // Stored only after Validate has passed. A refused table leaves no entry, so the next call
    // loads and checks it again.
    checked[table] = loaded;
    return loaded;
}

// Finds the level's row and draws two of its sub-pattern ids, which become kinds 0 and 1 of the
// pair. The last parameter is ignored because the pictures come from PatternSpriteMasterTable, not
// from a second named table.
SameOrDifferent::Pair Draw(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& table, const std::string&) {
    const auto levels = LevelsOf(table);
    const ComprehensionTestPatternSelect1Master* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId<ComprehensionTestPatternSelect1Master>(levels->All(), setupData.ComprehensionTestId());
    if (!row) throw Platform::InvalidOperationException(table + ": no row for " + setupData.ComprehensionTestId());
    return PairOf(PatternSpriteMasterTable::All(), UsedCharacters::UnusedElementsAtRandom(row->PatternIdsString(), 2));
}

// Runs during static initialisation, so the source is registered without a call from elsewhere,
// provided this object file is linked in. Draw fills the first slot, the one for sources that
// return a Pair.
[[maybe_unused]] const bool registered = [] {
    SameOrDifferent::RegisterSource("pattern", {Draw, {}});
    return true;
}();

}  // namespace

}  // namespace MyProject::PatternSelect
