/*
 * Checks the pattern and task tables and builds the wrong word of a pattern by exchanging two of
 * its characters. The table check and SwappedWord both go through Swapped, so a row passes the
 * check by the same rules that later build its word. The inner helpers report a problem as text in
 * fault; the public functions turn that text into a MasterDataException, adding the table or
 * pattern it belongs to.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::Kanji::KanjiMulti::KanjiMultiTables {

namespace {

// The character positions of the first occurrences of the first two kanji, or a fault.
std::pair<long, long> SwapPositions(const std::vector<std::string>& characters, const WorkKanjiMulti1PatternMaster& pattern, std::string& fault) {
    const std::vector<std::string>& kanjis = pattern.Kanjis();
    // This guard must come before the comparison below, which reads elements 0 and 1.
    if (kanjis.size() < 2) {
        fault = "needs two kanji to exchange, has " + std::to_string(kanjis.size());
        return {-1, -1};
    }
    // Two equal kanji would both be found at the same first position, and the exchange would give
    // back the right word.
    if (kanjis[0] == kanjis[1]) {
        fault = "exchanging " + kanjis[0] + " with itself leaves no wrong word";
        return {-1, -1};
    }
    long positions[2];
    for (size_t i = 0; i < 2; ++i) {
        // The whole element is compared and the search starts at the front, so a repeated kanji
        // counts at its first place. For a word A B A with kanji B and A the positions are 1 and
        // 0.
        const auto found = std::find(characters.begin(), characters.end(), kanjis[i]);
        if (found == characters.end()) {
            fault = pattern.KanjiWord() + " does not hold " + kanjis[i];
            return {-1, -1};
        }
        positions[i] = found - characters.begin();
    }
    return {positions[0], positions[1]};
}

// Expects fault to be empty on entry, since a non-empty fault afterwards is the one sign of
// failure; the returned string is then empty and not to be used.
std::string Swapped(const WorkKanjiMulti1PatternMaster& pattern, std::string& fault) {
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.KanjiWord());
    const auto [i, j] = SwapPositions(characters, pattern, fault);
    if (!fault.empty()) return {};
    // Splitting into characters first lets the exchange move whole characters, however many bytes
    // each takes. A B C with kanji A and C, at positions 0 and 2, becomes C B A.
    std::swap(characters[static_cast<size_t>(i)], characters[static_cast<size_t>(j)]);
    return Sorvel::StringExtensionMethods::ConcatWith(characters);
}

}  // namespace

void CheckPatternRows(const MasterTableObject<WorkKanjiMulti1PatternMaster>& table, const std::string& name) {
    std::set<int> ids;
    for (const WorkKanjiMulti1PatternMaster& pattern : table) {
        const std::string where = name + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        // insert() reports false in second when the id is already in the set, so the second row
        // with the same id is the one named.
        if (!ids.insert(pattern.PatternId()).second) throw MasterDataException(where + "given twice");
        if (!KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord())) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji_word row");
        // A fresh fault for each row keeps the precondition of Swapped; the swapped word itself is
        // dropped, as just the fault matters here.
        std::string fault;
        Swapped(pattern, fault);
        if (!fault.empty()) throw MasterDataException(where + fault);
    }
}

void CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name,
                   const MasterTableObject<WorkKanjiMulti1PatternMaster>& patterns) {
    // Collects the ids and leaves the checking to the overload below. Repeated pattern ids merge
    // silently here; CheckPatternRows is what rejects them.
    std::set<int> known;
    for (const WorkKanjiMulti1PatternMaster& pattern : patterns) known.insert(pattern.PatternId());
    CheckTaskRows(table, name, known);
}

void CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name, const std::set<int>& known) {
    std::set<int> ids;
    for (const WorkTaskPatternMaster& task : table) {
        const std::string where = name + ": task " + std::to_string(task.TaskId()) + ": ";
        if (!ids.insert(task.TaskId()).second) throw MasterDataException(where + "given twice");
        // An empty list would pass the loop below without a fault, so it needs its own test.
        if (task.PatternIds().empty()) throw MasterDataException(where + "names no pattern");
        for (int id : task.PatternIds())
            if (!known.contains(id)) throw MasterDataException(where + "no pattern " + std::to_string(id));
    }
}

// Repeats the fault test for callers that have not run CheckPatternRows, so a bad row throws and
// never yields an empty word.
std::string SwappedWord(const WorkKanjiMulti1PatternMaster& pattern) {
    std::string fault;
    std::string word = Swapped(pattern, fault);
    if (!fault.empty()) throw MasterDataException("pattern " + std::to_string(pattern.PatternId()) + ": " + fault);
    return word;
}

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMultiTables
