/*
 * Builds the verb questions from three master tables. A creator's Create first returns a reviewed
 * record if there is one; otherwise it gets its tables through LoadTables, lets Draw pick the
 * level row, the pattern row and the asked verb, and mixes the wrong choices in around the right
 * one. LoadTables keeps a process-wide cache behind a mutex and runs Validate before a set of
 * tables enters it. The drawing code leans on those checks: it uses verbs and wrong-verb lists
 * without testing them again.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/SetupDataCreator/WordVerbSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::WordVerb {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, WordVerbSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, WordVerbSetupDataCreator5);

namespace {

using Verbs = std::vector<const WorkVerbPatternMaster*>;

// Marked noreturn because callers go on to use what they have just tested: once a missing verb is
// refused, the lines after it read verb->Text() with no further check.
[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + " row " + row + ": " + fault);
}

// An empty text gives an empty string, since front() on an empty list would be undefined.
std::string FirstCharacter(const std::string& text) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    return characters.empty() ? std::string() : characters.front();
}

// The wrong ids other than the asked verb's, each once.
std::vector<int> WrongIds(const ComprehensionTestWordVerb1PatternMaster& row) {
    // Keeps the order of first appearance. With asked verb 3 and wrong ids 5, 3, 5, 8 the result
    // is 5, 8.
    std::vector<int> out;
    for (int id : row.IncorrectVerbPatternIds())
        if (id != row.VerbPatternId() && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

}  // namespace

void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const SimilarTable& similars, const std::string& similarTableName, bool handwriting) {
    // Filled in the pass over the patterns and read in the pass over the levels, so the two loops
    // can't be swapped. It points at the table's own rows and must not outlive them.
    std::map<int, const ComprehensionTestWordVerb1PatternMaster*> byId;
    for (const auto& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        if (!byId.emplace(row.PatternId(), &row).second) Refuse(patternTableName, name, "the pattern id is used twice");
        const WorkVerbPatternMaster* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(row.VerbPatternId());
        if (!verb) Refuse(patternTableName, name, "verb " + std::to_string(row.VerbPatternId()) + " is not in Master/work_verb_pattern");
        for (int id : row.IncorrectVerbPatternIds()) {
            // The asked verb is refused here, while a wrong id listed twice is let through;
            // WrongIds below then counts it once.
            if (id == row.VerbPatternId()) Refuse(patternTableName, name, "the asked verb " + verb->Text() + " is listed as wrong");
            if (!WorkVerbPatternMasterTable::FindByVerbPatternId(id)) Refuse(patternTableName, name, "wrong verb " + std::to_string(id) + " is not in Master/work_verb_pattern");
        }
        // Each wrong picture of the pairs level takes the word of another wrong verb.
        if (WrongIds(row).size() < 2) Refuse(patternTableName, name, "fewer than two wrong verbs");
        // Checked for each pattern row of the table, even one that no level lists, but only for
        // handwriting, which draws its choices from the look-alike row.
        if (handwriting && !ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(similars.All(), FirstCharacter(verb->Text())))
            Refuse(patternTableName, name, "the first kana " + FirstCharacter(verb->Text()) + " of " + verb->Text() + " has no look-alike row in " + similarTableName);
    }
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) Refuse(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) Refuse(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        if (level.PatternIds().empty()) Refuse(levelTableName, name, "the pattern list is empty");
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            // Tested before the lookup so that the message can quote the cell's text at the same
            // index instead of a converted number.
            if (id <= 0) Refuse(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            auto it = byId.find(id);
            if (it == byId.end()) Refuse(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
            // Five choices need four different wrong verbs. As two are already certain from the
            // pattern pass, this can only refuse a level with four or more choices.
            if (static_cast<int>(WrongIds(*it->second).size()) < level.ChoiceCount() - 1)
                Refuse(patternTableName, std::to_string(id), "fewer wrong verbs than the " + std::to_string(level.ChoiceCount()) + " choices of " + name + " need");
        }
    }
}

// The handwriting flag is part of the key, so the same three tables are loaded and checked again
// when the stricter check is asked for. The lock is held through loading, which makes a second
// caller wait for the first. A failed load or check throws before emplace, so nothing is cached
// and the next call tries again.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName, const std::string& similarTableName, bool handwriting) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, std::string, bool>, Tables> loaded;
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(levelTableName, patternTableName, similarTableName, handwriting);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), ComprehensionTestWordVerb1PatternMaster::LoadTableObject(patternTableName),
                  ComprehensionTestCharacterSimilarMaster::LoadTableObject(similarTableName)};
    if (!tables.levels || !tables.patterns || !tables.similars)
        throw Platform::InvalidOperationException("WordVerb: cannot read " + levelTableName + ", " + patternTableName + " or " + similarTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName, *tables.similars, similarTableName, handwriting);
    loaded.emplace(key, tables);
    return tables;
}

namespace {

// Plain pointers to rows that are owned elsewhere; nothing here keeps the tables alive.
struct Drawn {
    const ComprehensionTestLevelChoiceCountMaster* level = nullptr;
    const ComprehensionTestWordVerb1PatternMaster* pattern = nullptr;
    const WorkVerbPatternMaster* verb = nullptr;
};

Drawn Draw(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    Drawn drawn;
    drawn.level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()),
                                                                                     setupData);
    if (!drawn.level) throw Platform::InvalidOperationException("WordVerb: no level row for " + setupData.ComprehensionTestId());
    const int id = UsedPatternIds::GetUnusedPatternId(*drawn.level);
    // The loop runs on after a match, which does no harm because Validate has refused repeated
    // pattern ids.
    for (const auto& row : *tables.patterns)
        if (row.PatternId() == id) drawn.pattern = &row;
    if (!drawn.pattern) throw Platform::InvalidOperationException("WordVerb: level " + setupData.ComprehensionTestId() + " drew pattern " + std::to_string(id) + ", which has no row");
    // Not tested for null, as Validate has refused patterns whose verb is missing from the verb
    // table.
    drawn.verb = WorkVerbPatternMasterTable::FindByVerbPatternId(drawn.pattern->VerbPatternId());
    return drawn;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed record goes back unchanged, before any table is read or anything is drawn at
    // random.
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    // The Tables returned here is a temporary. The pattern row stays alive after it because the
    // cache in LoadTables still shares ownership of the table.
    const Drawn drawn = Draw(GetTables(false), setupData);
    const Verbs pool = WorkVerbPatternMasterTable::FindAllByVerbPatternId(drawn.pattern->IncorrectVerbPatternIds());
    Verbs choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, drawn.verb, drawn.level->ChoiceCount());
    // Compares pointers, not texts. Were the asked verb absent, the index would equal the size and
    // the at() in SetupData1's constructor would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), drawn.verb) - choices.begin());
    // A wrong picture gets the word of any other wrong verb, shown or not.
    Verbs pairs;
    // With choices A, V, B, asked verb V and pool A, B, C, the words are B or C, then V, then A or
    // C. Each draw stands alone, so two pictures may get the same word. Validate's minimum of two
    // wrong verbs leaves another one to draw.
    for (size_t i = 0; i < choices.size(); ++i)
        pairs.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pool, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs));
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    // Kept in a local, unlike in SetupDataCreator1, because the look-alike table is needed again
    // after the draw.
    const Tables tables = GetTables(true);
    const Drawn drawn = Draw(tables, setupData);
    const std::string right = FirstCharacter(drawn.verb->Text());
    std::vector<std::string> choices =
        ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(tables.similars->All(), right, drawn.level->ChoiceCount());
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    // The hide index is 0 because the right character was taken from the front of the verb's text;
    // the two must change together.
    return SetupData5(correctIndex, std::move(choices), drawn.verb, 0);
}

}  // namespace MyProject::WordVerb
