/*
 * Turns master table rows into the questions of the two kinds of kanji reading level. Each Create
 * hands back the stored question when there is review data; otherwise it loads the tables, checks
 * the level's rows, picks a pattern and deals the choices. The check has to come first, because
 * the picking and building code uses its lookups without testing them again. CreateKanjiWordChoice
 * builds on the second Create and repacks its record for the kanji word buttons.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/SetupDataCreator/KanjiReadSetupDataCreators.h"
#include <algorithm>
#include <memory>
#include <set>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::KanjiRead {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, KanjiReadSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, KanjiReadSetupDataCreator2);

namespace {

constexpr int MAX_CHOICES = 8;  // the distinct strong button colours
constexpr int MAX_RUBY = 3;     // the kana a reading above one kanji can show

using Pattern = ComprehensionTestKanjiRead1PatternMaster;

// The first place of the kanji in the word's pieces, -1 when it has none.
int HideIndex(const KanjiWordMaster& word, const std::string& kanji) {
    // The match is against the whole Kanji() text of a piece, so a kanji sharing its piece with
    // other characters is not found. A kanji standing in pieces 0 and 2 gives 0.
    const std::vector<KanjiRubyData>& pieces = word.KanjiRubyDatas();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].Kanji() == kanji) return static_cast<int>(i);
    return -1;
}

// Gives the reading of the piece at hideIndex, or an empty string when that piece has none; the
// static string gives the returned reference something lasting to refer to. An index of -1 turns
// into a huge size_t and at() throws, so callers rule it out first.
const std::string& RightRuby(const KanjiWordMaster& word, int hideIndex) {
    static const std::string none;
    const auto& ruby = word.KanjiRubyDatas().at(static_cast<size_t>(hideIndex)).Ruby();
    return ruby ? *ruby : none;
}

// The rows shown beside a shared-kanji question's row: its group's other rows of its kanji, in table order.
std::vector<const Pattern*> Partners(const PatternTable& patterns, const Pattern& right) {
    std::vector<const Pattern*> out;
    // The question's own row is left out by address, not by pattern id, so `right` must be an
    // element of this very table; a copy of it would be listed as its own partner. The pointers
    // collected here are good only while the table lives.
    for (const Pattern& row : patterns.All())
        if (&row != &right && row.Group() == right.Group() && row.Kanji() == right.Kanji()) out.push_back(&row);
    return out;
}

// Throws at the first fault it meets. The tests build on each other: the word must exist before
// its pieces are searched, and the index must be found before RightRuby may use it.
void CheckPatternRow(const Pattern& pattern, const std::string& patternTableName) {
    const std::string where = patternTableName + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord());
    if (!word) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji_word row");
    // Counted in characters, since the size of a std::string is in bytes and one kanji takes
    // several.
    if (CloneExtensionMethods::CharacterCount(pattern.Kanji()) != 1) throw MasterDataException(where + "kanji \"" + pattern.Kanji() + "\" is not one character");
    const int hideIndex = HideIndex(*word, pattern.Kanji());
    if (hideIndex < 0) throw MasterDataException(where + "kanji " + pattern.Kanji() + " is not in " + pattern.KanjiWord());
    const std::string& right = RightRuby(*word, hideIndex);
    if (right.empty()) throw MasterDataException(where + "kanji " + pattern.Kanji() + " has no reading in " + pattern.KanjiWord());
    if (CloneExtensionMethods::CharacterCount(right) > MAX_RUBY) throw MasterDataException(where + "reading " + right + " longer than " + std::to_string(MAX_RUBY) + " kana");
    if (pattern.IncorrectRubies().empty()) throw MasterDataException(where + "no wrong reading");
    std::set<std::string> seen;
    for (const std::string& wrong : pattern.IncorrectRubies()) {
        if (wrong.empty()) throw MasterDataException(where + "an empty wrong reading");
        // Buttons are told apart by their text, so a wrong reading equal to the right one would
        // make the search for the correct index ambiguous.
        if (wrong == right) throw MasterDataException(where + "wrong reading " + wrong + " is the right one");
        // insert() reports false in `second` when the reading is already in the set, which would
        // put the same text on two buttons.
        if (!seen.insert(wrong).second) throw MasterDataException(where + "wrong reading " + wrong + " twice");
        if (CloneExtensionMethods::CharacterCount(wrong) > MAX_RUBY)
            throw MasterDataException(where + "reading " + wrong + " longer than " + std::to_string(MAX_RUBY) + " kana");
    }
}

const ComprehensionTestLevelChoiceCountMaster* FindLevel(const LevelTable& levels, const std::string& comprehensionTestId) {
    return IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels.All()),
                                                                              comprehensionTestId);
}

// The level and pattern rows in use point into these tables, so a Tables object must outlive the
// work on them. The finished records keep just kanji word pointers, which come from
// KanjiWordMasterTable.
struct Tables {
    std::shared_ptr<LevelTable> levels;
    std::shared_ptr<PatternTable> patterns;
};

// Both tables, the question's level checked with the rows it names.
Tables LoadChecked(const std::string& levelTableName, const std::string& patternTableName, const ComprehensionTestWorkPatternSetupData& setupData,
                   LevelKind kind) {
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), Pattern::LoadTableObject(patternTableName)};
    CheckLevelRows(*tables.levels, levelTableName, *tables.patterns, patternTableName, setupData.ComprehensionTestId(), kind,
                   ComprehensionTestMasterTable::All());
    return tables;
}

// The level row and the row of a pattern id it has not asked yet in this run.
std::pair<const ComprehensionTestLevelChoiceCountMaster*, const Pattern*> Pick(const Tables& tables, const std::string& comprehensionTestId) {
    // Neither lookup is tested here: LoadChecked has already shown that the level has a row and
    // that each id it lists has a pattern row. Call this only with tables that went through it.
    const ComprehensionTestLevelChoiceCountMaster* level = FindLevel(*tables.levels, comprehensionTestId);
    const int patternId = UsedPatternIds::GetUnusedPatternId(*level);
    return {level, IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), patternId)};
}

}  // namespace

void CheckLevelRows(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
                    const std::string& comprehensionTestId, LevelKind kind, std::span<const ComprehensionTestMaster> catalogue) {
    const std::string where = levelTableName + ": level " + comprehensionTestId + ": ";
    const ComprehensionTestLevelChoiceCountMaster* level = FindLevel(levels, comprehensionTestId);
    if (!level) throw MasterDataException(where + "no row");
    if (!IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(catalogue, comprehensionTestId))
        throw MasterDataException(where + "not in the test catalogue");
    if (level->PatternIds().empty()) throw MasterDataException(where + "no pattern ids");
    const int choiceCount = level->ChoiceCount();
    // Fewer than two buttons would leave no wrong answer to choose.
    if (choiceCount < 2 || choiceCount > MAX_CHOICES)
        throw MasterDataException(where + "ChoiceCount " + std::to_string(choiceCount) + " outside 2.." + std::to_string(MAX_CHOICES));
    for (int id : level->PatternIds()) {
        const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
        if (!pattern) throw MasterDataException(where + "pattern " + std::to_string(id) + " is not in " + patternTableName);
        CheckPatternRow(*pattern, patternTableName);
        // A one-word question takes its wrong answers from its own row, so it needs no partners.
        if (kind != LevelKind::SHARED_KANJI) continue;
        const std::vector<const Pattern*> partners = Partners(patterns, *pattern);
        // Alone, the question would have one button and no wrong answer.
        if (partners.empty())
            throw MasterDataException(where + "pattern " + std::to_string(id) + " (" + pattern->KanjiWord() + ") has no other word of group " +
                                      std::to_string(pattern->Group()) + " with " + pattern->Kanji());
        // Partners need not be among the level's own pattern ids, yet their words and wrong
        // readings can land on a button. If the level lists 1 and 2 while row 7 shares the group
        // and kanji of row 1, row 7 is checked here too.
        for (const Pattern* partner : partners) CheckPatternRow(*partner, patternTableName);
    }
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData1>> review;
    // Returns before any table is loaded or pattern id picked, so a review depends on neither.
    if (setupData.GetReviewData(review)) return review->SetupData();
    const Tables tables = LoadChecked(m_masterTable, m_patternMasterTable, setupData, LevelKind::ONE_WORD);
    const auto [level, pattern] = Pick(tables, setupData.ComprehensionTestId());
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
    const int hideIndex = HideIndex(*word, pattern->Kanji());
    const std::string right = RightRuby(*word, hideIndex);
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pattern->IncorrectRubies(), right, level->ChoiceCount());
    // The right reading is found again by its text after the draw. With choices {wrong, right,
    // wrong} the index is 1. Were it not among them, the index would equal the list's size and the
    // at() in the SetupData1 constructor would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    return SetupData1(correctIndex, std::move(choices), word, hideIndex);
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    std::shared_ptr<const ChoiceIndexResultData<SetupData2>> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    const Tables tables = LoadChecked(m_masterTable, m_patternMasterTable, setupData, LevelKind::SHARED_KANJI);
    const auto [level, right] = Pick(tables, setupData.ComprehensionTestId());
    const std::vector<const Pattern*> rows =
        Sorvel::EnumerableExtensionMethods::RandomElements2(Partners(*tables.patterns, *right), right, level->ChoiceCount());
    // Rows are compared by address here, which works because the partners and the right row come
    // from the same table object.
    const int correctIndex = static_cast<int>(std::find(rows.begin(), rows.end(), right) - rows.begin());
    std::vector<std::string> kanjiWords;
    // Names are gathered in row order, as words[i] is used together with rows[i] below.
    for (const Pattern* row : rows) kanjiWords.push_back(row->KanjiWord());
    std::vector<const KanjiWordMaster*> words = KanjiWordMasterTable::FindAllByKanjiWord(kanjiWords);
    std::vector<std::vector<KanjiRubyData>> rubies;
    std::vector<int> hideIndexes;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The kanji is the same for all the rows but its place can differ, say piece 0 in one word
        // and piece 1 in another. CheckPatternRow has shown that each row's word contains it, so
        // -1 does not occur.
        const int hideIndex = HideIndex(*words[i], right->Kanji());
        // A copy, so that putting a wrong reading into it leaves the shared master word as it is.
        std::vector<KanjiRubyData> pieces = words[i]->KanjiRubyDatas();
        // A wrong word reads the shared kanji one of its own wrong ways, its other kanji right.
        if (static_cast<int>(i) != correctIndex)
            pieces.at(static_cast<size_t>(hideIndex)) = KanjiRubyData(right->Kanji(), Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows[i]->IncorrectRubies()));
        rubies.push_back(std::move(pieces));
        hideIndexes.push_back(hideIndex);
    }
    return SetupData2(correctIndex, std::move(words), std::move(rubies), std::move(hideIndexes));
}

KanjiWordChoice::Question SetupDataCreator2::CreateKanjiWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Going through Create means that a review brings back the stored words here as well.
    const SetupData2 record = Create(setupData);
    auto question = ChoiceRecord::Make<KanjiWordChoice::Question>(record, record.m_correctIndex, record.m_choiceKanjiWordMasters);
    question.words = record.m_choiceKanjiWordMasters;
    question.spellings = record.m_choiceKanjiRubyDatasArray;
    // Follows the number of words in the record, not the ChoiceCount of the level.
    question.titleCase = record.m_choiceKanjiWordMasters.size() == 2 ? "two" : "many";
    return question;
}

}  // namespace MyProject::KanjiRead
