/*
 * Draws the question a kana-table level asks from two master tables. Create first looks for review
 * data and hands back that question unchanged; otherwise GetTables loads and checks the tables on
 * first use, Draw picks the question row and a pattern, and the pattern is turned into a
 * SetupData1 or SetupData2. CheckRows comes before the first draw, and the later steps lean on it:
 * they use the asked kana's cell and the wrong kana without testing them again.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/SetupDataCreator/CharacterTableSetupDataCreators.h"
#include <set>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::CharacterTable {

PLATFORM_REGISTER_COMPONENT_SCOPED(SetupDataCreator1, CharacterTableSetupDataCreator1, "CharacterTableSetupDataCreator1");
PLATFORM_REGISTER_COMPONENT_SCOPED(SetupDataCreator2, CharacterTableSetupDataCreator2, "CharacterTableSetupDataCreator2");

namespace {

[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + ": " + row + ": " + fault);
}

// The wrong kana a pattern offers: the picks take them as they stand, so each must be a kana other than
// the asked one, and none may stand twice (two equal choices).
std::string WrongKanaFault(const PatternRow& pattern) {
    // Returns the first fault found as text for Refuse, or an empty string for none. With か asked,
    // the list き, く, き gives "the wrong kana き twice".
    std::set<std::string> seen;
    for (const std::string& kana : pattern.IncorrectCharacters()) {
        if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(kana)) return "a blank among its wrong kana";
        if (kana == pattern.CorrectCharacter()) return "the asked kana " + kana + " among its wrong kana";
        if (!seen.insert(kana).second) return "the wrong kana " + kana + " twice";
    }
    // An empty list is a fault even for a question with a single choice, as level 2 picks its
    // wrong kana from it.
    return pattern.IncorrectCharacters().empty() ? "no wrong kana" : "";
}

}  // namespace

void CheckRows(std::span<const QuestionRow> questions, const std::string& questionTable, std::span<const PatternRow> patterns,
               const std::string& patternTable) {
    // Patterns go first: the questions below look them up by id, and with unique ids at most one
    // can match.
    std::set<int> ids;
    for (const PatternRow& pattern : patterns) {
        const std::string row = "pattern " + std::to_string(pattern.PatternId());
        if (!ids.insert(pattern.PatternId()).second) Refuse(patternTable, row, "its id stands twice");
        // A cell's row is found by dividing its index by this number, so zero must not get
        // through.
        if (pattern.TableColumn() <= 0) Refuse(patternTable, row, "no cells to a row");
        // The kana are counted by splitting, as size() on a std::string counts bytes. A lone space
        // could pass as one character, hence the second test.
        if (Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.CorrectCharacter()).size() != 1 ||
            Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(pattern.CorrectCharacter()))
            Refuse(patternTable, row, "the asked kana \"" + pattern.CorrectCharacter() + "\" is not one kana");
        if (SetupData1::IndexOf(pattern.TableCharacters(), pattern.CorrectCharacter()) < 0)
            Refuse(patternTable, row, "the asked kana " + pattern.CorrectCharacter() + " is not in its table");
        if (const std::string fault = WrongKanaFault(pattern); !fault.empty()) Refuse(patternTable, row, fault);
    }
    for (const QuestionRow& question : questions) {
        const std::string row = question.ComprehensionTestId() + " question " + std::to_string(question.TaskNumber());
        if (question.PatternIds().empty()) Refuse(questionTable, row, "no patterns");
        if (question.ChoiceCount() < 1) Refuse(questionTable, row, "no choice");
        for (int id : question.PatternIds()) {
            const PatternRow* pattern = nullptr;
            for (const PatternRow& p : patterns)
                if (p.PatternId() == id) pattern = &p;
            if (!pattern) Refuse(questionTable, row, "pattern " + std::to_string(id) + " is not in " + patternTable);
            // The asked kana takes one of the choices, so a ChoiceCount of 4 needs at least 3
            // wrong kana.
            if (static_cast<int>(pattern->IncorrectCharacters().size()) < question.ChoiceCount() - 1)
                Refuse(questionTable, row, "pattern " + std::to_string(id) + " has fewer than " + std::to_string(question.ChoiceCount() - 1) + " wrong kana");
        }
    }
}

Tables LoadTables(const std::string& questionTable, const std::string& patternTable) {
    Tables tables{QuestionRow::LoadTableObject(questionTable), PatternRow::LoadTableObject(patternTable)};
    // Both tables must be there before CheckRows is given their rows.
    if (!tables.questions || !tables.patterns) throw Platform::InvalidOperationException("the kana-table test's tables " + questionTable + ", " + patternTable + " are missing");
    CheckRows(tables.questions->All(), questionTable, tables.patterns->All(), patternTable);
    return tables;
}

// The pointers returned lead to rows of the given tables, so they must not be used after those
// tables are gone.
Drawn Draw(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    const QuestionRow* question = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(
        std::span<const QuestionRow>(tables.questions->All()), setupData);
    if (!question)
        throw Platform::InvalidOperationException("no kana-table question " + setupData.ComprehensionTestId() + " " + std::to_string(setupData.TaskNumber()));
    const int id = UsedPatternIds::GetUnusedPatternId(*question);
    for (const PatternRow& pattern : tables.patterns->All())
        if (pattern.PatternId() == id) return {question, &pattern};
    // Reached when the id picked is not in the pattern table; CheckRows already refuses question
    // rows that name such an id.
    throw Platform::InvalidOperationException("no kana-table pattern " + std::to_string(id));
}

const Tables& SetupDataCreatorBase::GetTables() {
    // The questions pointer doubles as the loaded mark. If LoadTables throws, nothing is assigned,
    // so the next call tries again.
    if (!m_tables.questions) m_tables = LoadTables(m_masterTable, m_patternMasterTable);
    return m_tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData1>> review;
    // Returning before Draw means that no pattern is picked and no table is loaded for a review.
    if (setupData.GetReviewData(review)) return review->SetupData();
    const auto [question, pattern] = Draw(GetTables(), setupData);
    // Where the asked kana lands among the choices is not tracked here; the SetupData1 constructor
    // looks it up.
    std::vector<std::string> choices =
        Sorvel::EnumerableExtensionMethods::RandomElements2(pattern->IncorrectCharacters(), pattern->CorrectCharacter(), question->ChoiceCount());
    const int hideIndex = SetupData1::IndexOf(pattern->TableCharacters(), pattern->CorrectCharacter());
    return SetupData1(pattern->TableCharacters(), pattern->TableColumn(), pattern->IsKatakana(), hideIndex, pattern->CorrectCharacter(), std::move(choices),
                      pattern->TableCharacterString());
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData2>> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    const auto [question, pattern] = Draw(GetTables(), setupData);
    // CheckRows has made sure that the asked kana is in the table, so this is not -1, on which the
    // SetupData2 constructor would throw.
    const int correctIndex = SetupData1::IndexOf(pattern->TableCharacters(), pattern->CorrectCharacter());
    return SetupData2(correctIndex, Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern->IncorrectCharacters()), pattern->TableCharacters(), pattern->TableColumn(),
                      pattern->IsKatakana(), pattern->TableCharacterString());
}

}  // namespace MyProject::CharacterTable
