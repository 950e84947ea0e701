/*
 * Draws word-problem questions from level, sentence pattern and formula tables. The tables are
 * loaded and checked once per set of table names, then shared by the creators that name the same
 * set. A draw picks a pattern, a thing and the right formula, builds the wrong rows to suit the
 * button type, and mixes them with the right one. The load check walks the same candidate and
 * wrong-row functions as the draw, so a change to either function changes what the check accepts.
 * Rows taken from a table are passed on without ownership and rely on the cached tables staying
 * loaded.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/SetupDataCreator/NumberAdditionSentenceSetupDataCreator.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

namespace MyProject::NumberAdditionSentenceTest {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberAdditionSentenceSetupDataCreator1);

using ChoiceQuestionFlow::RefuseRow;
namespace Sentence = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods;

namespace {

// The aliasing constructor with an empty owner gives a shared pointer that points at the row but
// owns nothing, so it neither keeps the row alive nor deletes it. The table behind the row has to
// outlive the pointer.
FormulaPtr Borrowed(const WorkNumberAddition1PatternMasterBase* row) { return FormulaPtr(FormulaPtr(), row); }

// Builds a row that belongs to the question, in the class of the operation, so that its text
// carries the right operator. The third number is taken as given, not calculated.
FormulaPtr Make(bool isSubtract, int left, int right, int third) {
    if (isSubtract) return std::make_shared<WorkNumberSubtract1PatternMaster>(left, right, third);
    return std::make_shared<WorkNumberAddition1PatternMaster>(left, right, third);
}

const IWorkNumberAdditionSubtractSentencePatternMaster* FindPattern(const Patterns& patterns, int patternId) {
    for (const auto* p : patterns)
        if (p->PatternId() == patternId) return p;
    // Null for an unknown id; both callers test for it before using the pattern.
    return nullptr;
}

// The result rule's pool: one row of each other result.
std::vector<FormulaPtr> ResultPool(const Operation& operation, const WorkNumberAddition1PatternMasterBase& correct) {
    std::vector<FormulaPtr> pool;
    std::set<int> seen;
    // The first row in table order stands for its result. If 5 is right, 1+4 is skipped, 1+2 goes
    // in for 3, and a later 2+1 is dropped because 3 has been seen. Two buttons that show results
    // thus never share one.
    for (const auto* row : operation.formulas->AbstractAll())
        if (row->ResultNumber() != correct.ResultNumber() && seen.insert(row->ResultNumber()).second) pool.push_back(Borrowed(row));
    return pool;
}

std::vector<FormulaPtr> WrongRows(const Operation& operation, const WorkNumberAddition1PatternMasterBase& correct, ButtonType type, bool isSubtract) {
    switch (type) {
        // Buttons without a result can offer the story's own numbers in the wrong places. Buttons
        // that show the result need true formulas with another result, which come from the table.
        case ButtonType::FORMULA: return MixedRows(correct, isSubtract);
        case ButtonType::FORMULA_WITH_RESULT:
        case ButtonType::RESULT: return ResultPool(operation, correct);
        default: throw Platform::ArgumentOutOfRangeException("buttonType");
    }
}

// Row decides the class of the sentence patterns and isSubtract the class of the formulas, so the
// two have to be given for the same operation.
template <class Row>
Operation LoadOperation(const std::string& patternTableName, const std::string& formulaTableName, bool isSubtract) {
    auto patterns = Row::LoadTableObject(patternTableName);
    std::shared_ptr<const WorkNumberAddition1PatternMasterTableObjectBase> formulas =
        isSubtract ? std::shared_ptr<const WorkNumberAddition1PatternMasterTableObjectBase>(WorkNumberSubtract1PatternMasterTableObject::Load(formulaTableName))
                   : std::shared_ptr<const WorkNumberAddition1PatternMasterTableObjectBase>(WorkNumberAddition1PatternMasterTableObject::Load(formulaTableName));
    if (!patterns || !formulas) throw Platform::InvalidOperationException("NumberAdditionSentence: cannot read " + patternTableName + " or " + formulaTableName);
    Operation out{patterns, {}, formulas, patternTableName, formulaTableName};
    // These are pointers into the loaded table. The Operation also holds the table itself, which
    // keeps them valid for as long as it or a copy of it exists.
    for (const auto& row : patterns->All()) out.patterns.push_back(&row);
    return out;
}

}  // namespace

// The rows that may be the right answer. Addition leaves out rows with two equal numbers, so 2+3
// stays and 3+3 goes; subtraction keeps every row.
std::vector<const WorkNumberAddition1PatternMasterBase*> CorrectCandidates(const Operation& operation, bool isSubtract) {
    std::vector<const WorkNumberAddition1PatternMasterBase*> out;
    for (const auto* row : operation.formulas->AbstractAll())
        if (isSubtract || row->FirstNumber() != row->SecondNumber()) out.push_back(row);
    return out;
}

// Puts the three numbers of the right formula into the other orders. 2+3=5 gives 2+5, 3+5, 5+2 and
// 5+3; 5-2=3 gives 5-3, 2-5, 2-3, 3-5 and 3-2. The third number is just the one left over, so
// these rows suit buttons that hide the result.
std::vector<FormulaPtr> MixedRows(const WorkNumberAddition1PatternMasterBase& correct, bool isSubtract) {
    const auto [f, s, r] = correct.Deconstruct();
    const int mixes[5][3] = {{f, r, s}, {s, f, r}, {s, r, f}, {r, f, s}, {r, s, f}};
    std::vector<FormulaPtr> out;
    for (const auto& m : mixes) {
        // A mix can equal the right formula when numbers repeat: for 4-2=2, swapping the second
        // number and the result gives 4-2 again, which would be a second right button.
        if (m[0] == f && m[1] == s) continue;
        // The swapped sum fits the story as well.
        if (!isSubtract && m[0] == s && m[1] == f) continue;
        out.push_back(Make(isSubtract, m[0], m[1], m[2]));
    }
    return out;
}

// The order of the checks matters: the type is settled before WrongRows, which throws on other
// types, and a missing pattern is refused before it is dereferenced. The first fault ends the
// check.
void Validate(const Tables& tables, const std::string& levelTableName) {
    for (const auto& level : *tables.levels) {
        const std::string& name = level.ComprehensionTestId();
        const Operation& operation = tables.Of(level);
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        const ButtonType type = level.GetButtonType();
        if (type != ButtonType::FORMULA && type != ButtonType::FORMULA_WITH_RESULT && type != ButtonType::RESULT)
            RefuseRow(levelTableName, name, "the button type " + std::to_string(static_cast<int>(type)) + " shows nothing");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "no sentence pattern is listed");
        const auto candidates = CorrectCandidates(operation, level.IsSubtract());
        if (candidates.empty()) RefuseRow(levelTableName, name, "no formula row of " + operation.formulaTableName + " can be asked");
        // The draw may pick any of these rows, so each one needs at least one wrong row, not just
        // the table as a whole.
        for (const auto* row : candidates)
            if (WrongRows(operation, *row, type, level.IsSubtract()).empty())
                RefuseRow(levelTableName, name, "the formula " + row->FormulaTextWithResultNumber() + " leaves a single button");
        for (const int id : level.PatternIds()) {
            const auto* pattern = FindPattern(operation.patterns, id);
            const std::string what = "the pattern " + std::to_string(id);
            if (!pattern) RefuseRow(levelTableName, name, what + " is not in " + operation.patternTableName);
            if (pattern->IsSubtract() != level.IsSubtract()) RefuseRow(levelTableName, name, what + " is of the other operation");
            if (pattern->CommonSpriteIds().empty()) RefuseRow(levelTableName, name, what + " names no thing");
            for (const std::string& thing : pattern->CommonSpriteIds())
                if (!CommonSpriteMasterTable::FindByCommonSpriteId(thing)) RefuseRow(levelTableName, name, what + " names the missing picture " + thing);
            // Every listed pattern can meet every candidate row, so all their numbers are tried
            // with the pattern's counting word.
            for (const auto* row : candidates)
                for (const int n : row->Numbers()) {
                    // The lookup reports a missing form by throwing; the catch turns that into a
                    // refusal that names the level, the pattern, the number and the formula.
                    try {
                        Sentence::CountingWord(*pattern, n);
                    } catch (const std::exception&) {
                        RefuseRow(levelTableName, name, what + " has no counted form of " + std::to_string(n) + " (" + row->FormulaTextWithResultNumber() + ")");
                    }
                }
        }
    }
}

Tables SetupDataCreator1::GetTables() const {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, std::string, std::string, std::string>, Tables> loaded;
    // Held through loading and checking as well, so a second caller with the same names waits and
    // then finds the finished entry.
    std::lock_guard lock(mutex);
    // All five names form the key: creators that differ in a single table get separate entries.
    const auto key = std::make_tuple(m_masterTable, m_additionPatternMasterTable, m_additionFormulaMasterTable, m_subtractPatternMasterTable,
                                     m_subtractFormulaMasterTable);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestNumberAdditionSentence1Master::LoadTableObject(m_masterTable),
                  LoadOperation<WorkNumberAdditionSentence1PatternMaster>(m_additionPatternMasterTable, m_additionFormulaMasterTable, false),
                  LoadOperation<WorkNumberSubtractSentence1PatternMaster>(m_subtractPatternMasterTable, m_subtractFormulaMasterTable, true)};
    if (!tables.levels) throw Platform::InvalidOperationException("NumberAdditionSentence: cannot read " + m_masterTable);
    // Checked before it is stored, so tables that fail are not cached and the next call loads and
    // refuses them again.
    Validate(tables, m_masterTable);
    // Entries are not removed, and the shared pointers in them keep the tables loaded. The unowned
    // row pointers in questions depend on that.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed question is returned before the tables are touched, so nothing is drawn anew for
    // it.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestNumberAdditionSentence1Master>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("NumberAdditionSentence: no level row for " + setupData.ComprehensionTestId());
    return Draw(*level, tables.Of(*level));
}

SetupData1 Draw(const ComprehensionTestNumberAdditionSentence1Master& level, const Operation& operation) {
    const ButtonType type = level.GetButtonType();
    // Refused before the picks below, so a level with a wrong type uses up no pattern, thing or
    // formula.
    if (type != ButtonType::FORMULA && type != ButtonType::FORMULA_WITH_RESULT && type != ButtonType::RESULT)
        throw Platform::ArgumentOutOfRangeException("buttonType");
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    const auto* pattern = FindPattern(operation.patterns, patternId);
    if (!pattern) throw Platform::InvalidOperationException("NumberAdditionSentence: no pattern " + std::to_string(patternId));
    const auto* thing = CommonSpriteMasterTable::FindByCommonSpriteId(UsedCharacters::UnusedElementAtRandom(pattern->CommonSpriteIds()));
    if (!thing) throw Platform::InvalidOperationException("NumberAdditionSentence: a thing of pattern " + std::to_string(patternId) + " is missing");
    const auto* correct = UsedPatternMasters::Get(CorrectCandidates(operation, level.IsSubtract()));
    if (!correct) throw Platform::InvalidOperationException("NumberAdditionSentence: no formula row for " + level.ComprehensionTestId());
    // This one pointer goes into the mix and is searched for afterwards.
    const FormulaPtr correctRow = Borrowed(correct);
    const std::vector<FormulaPtr> choices =
        Sorvel::EnumerableExtensionMethods::RandomElements2(WrongRows(operation, *correct, type, level.IsSubtract()), correctRow, level.ChoiceCount());
    // Shared pointers compare by address, so this finds the row itself and not one with equal
    // text. The wrong rows are either new objects or rows with another result, so none of them can
    // match. Were the row absent, the index would equal the number of choices and the at() in the
    // SetupData1 constructor would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correctRow) - choices.begin());
    return SetupData1(thing, pattern, correctIndex, choices, type);
}

}  // namespace MyProject::NumberAdditionSentenceTest
