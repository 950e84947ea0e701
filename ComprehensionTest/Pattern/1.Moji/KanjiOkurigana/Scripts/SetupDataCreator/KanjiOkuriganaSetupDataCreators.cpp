/*
 * Builds an okurigana question from a level table and a pattern table, or returns the stored
 * question when the setup data holds one. A new question first passes through LoadChecked, where
 * CheckLevelRows throws on a row that breaks its rules; the creators rely on this and dereference
 * their look-ups without testing them. Unused pattern ids are then drawn, their rows found and the
 * button texts put together with the index of the right one. The one-word creator mixes the right
 * form with wrong forms of the same word, while the several-word creator leaves one word right and
 * gives each other word a random wrong form.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/SetupDataCreator/KanjiOkuriganaSetupDataCreators.h"
#include <algorithm>
#include <set>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::KanjiOkurigana {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, KanjiOkuriganaSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, KanjiOkuriganaSetupDataCreator2);

namespace {

constexpr int MAX_CHOICES = 8;  // the distinct strong button colours

// The right form's wrong forms, each once.
std::set<std::string> WrongForms(const WorkKanjiOkurigana1PatternMaster& pattern) {
    // The set drops repeated forms and the erase drops the word itself, so its size is the number
    // of wrong buttons the row can fill. A row listing wrong forms B, B and C counts as 2, enough
    // for three buttons but not for four.
    std::set<std::string> wrong(pattern.IncorrectKanjiWords().begin(), pattern.IncorrectKanjiWords().end());
    wrong.erase(pattern.KanjiWord());
    return wrong;
}

// Checks what both creators need from a row. An empty wrong-form list would leave
// SetupDataCreator2 nothing to pick from, and a wrong form equal to the word would put a right
// answer on a button counted as wrong.
void CheckPatternRow(const WorkKanjiOkurigana1PatternMaster& pattern, const std::string& patternTableName) {
    const std::string where = patternTableName + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
    if (!KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord())) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji_word row");
    if (pattern.IncorrectKanjiWords().empty()) throw MasterDataException(where + "no wrong form");
    for (const std::string& wrong : pattern.IncorrectKanjiWords())
        if (wrong == pattern.KanjiWord()) throw MasterDataException(where + "wrong form " + wrong + " is the word itself");
}

// Keeps both tables loaded during a Create call. The level and pattern rows are used by reference,
// so this object has to stay in scope as long as they are in use.
struct Tables {
    std::shared_ptr<LevelTable> levels;
    std::shared_ptr<PatternTable> patterns;
};

// Both tables, the question's level checked with the rows it names.
Tables LoadChecked(const std::string& levelTableName, const std::string& patternTableName, const ComprehensionTestWorkPatternSetupData& setupData,
                   LevelKind kind) {
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), WorkKanjiOkurigana1PatternMaster::LoadTableObject(patternTableName)};
    CheckLevelRows(*tables.levels, levelTableName, *tables.patterns, patternTableName, setupData.ComprehensionTestId(), kind,
                   ComprehensionTestMasterTable::All());
    return tables;
}

// Dereferences the look-up without a test, so it may be called only after CheckLevelRows has
// passed for the same table and id.
const ComprehensionTestLevelChoiceCountMaster& LevelRow(const LevelTable& levels, const std::string& comprehensionTestId) {
    return *IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels.All()),
                                                                               comprehensionTestId);
}

}  // namespace

// Stops at the first fault, and the order of the tests matters: the level row is known to exist
// before its fields are read, and the choice count is known to be in range before it is compared
// with the number of ids or wrong forms.
void CheckLevelRows(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
                    const std::string& comprehensionTestId, LevelKind kind, std::span<const ComprehensionTestMaster> catalogue) {
    const std::string where = levelTableName + ": level " + comprehensionTestId + ": ";
    const ComprehensionTestLevelChoiceCountMaster* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels.All()), comprehensionTestId);
    if (!level) throw MasterDataException(where + "no row");
    if (!IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(catalogue, comprehensionTestId)) throw MasterDataException(where + "not in the test catalogue");
    if (level->PatternIds().empty()) throw MasterDataException(where + "no pattern ids");
    const int choiceCount = level->ChoiceCount();
    if (choiceCount < 2 || choiceCount > MAX_CHOICES)
        throw MasterDataException(where + "ChoiceCount " + std::to_string(choiceCount) + " outside 2.." + std::to_string(MAX_CHOICES));
    // Repeated ids count once, since several words need different patterns: ids 1, 1, 2 give two
    // distinct ids and fail a level with three buttons.
    const std::set<int> distinctIds(level->PatternIds().begin(), level->PatternIds().end());
    if (kind == LevelKind::SEVERAL_WORDS && static_cast<int>(distinctIds.size()) < choiceCount)
        throw MasterDataException(where + std::to_string(distinctIds.size()) + " pattern ids for " + std::to_string(choiceCount) + " words");
    // Goes through all the ids of the level and not just the one to be drawn, so a faulty row
    // shows up whichever pattern the draw would have picked.
    for (int id : level->PatternIds()) {
        const WorkKanjiOkurigana1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
        if (!pattern) throw MasterDataException(where + "pattern " + std::to_string(id) + " is not in " + patternTableName);
        CheckPatternRow(*pattern, patternTableName);
        // The right form takes one button, so four buttons need three distinct wrong forms. The
        // several-word kind needs only one wrong form per row, which CheckPatternRow has already
        // ensured.
        if (kind == LevelKind::ONE_WORD && static_cast<int>(WrongForms(*pattern).size()) < choiceCount - 1)
            throw MasterDataException(where + "pattern " + std::to_string(id) + " (" + pattern->KanjiWord() + ") has " + std::to_string(WrongForms(*pattern).size()) +
                                      " wrong forms for " + std::to_string(choiceCount) + " buttons");
    }
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData1>> review;
    // Returns before any table is loaded or any id drawn, so a stored question is neither checked
    // again nor reshuffled, and no pattern is used up for it.
    if (setupData.GetReviewData(review)) return review->SetupData();
    const Tables tables = LoadChecked(m_masterTable, m_patternMasterTable, setupData, LevelKind::ONE_WORD);
    const ComprehensionTestLevelChoiceCountMaster& level = LevelRow(*tables.levels, setupData.ComprehensionTestId());
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    // The dereference relies on the drawn id being one of the level's, each of which LoadChecked
    // has matched to a row.
    const WorkKanjiOkurigana1PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), patternId);
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pattern.IncorrectKanjiWords(), pattern.KanjiWord(), level.ChoiceCount());
    // The right form's place is looked up after the random pick. If it is third among four choices
    // the index is 2; if it were absent the index would be 4, and the SetupData1 constructor would
    // throw from at().
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), pattern.KanjiWord()) - choices.begin());
    return SetupData1(correctIndex, std::move(choices), KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord()));
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData2>> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    const Tables tables = LoadChecked(m_masterTable, m_patternMasterTable, setupData, LevelKind::SEVERAL_WORDS);
    const ComprehensionTestLevelChoiceCountMaster& level = LevelRow(*tables.levels, setupData.ComprehensionTestId());
    const int count = level.ChoiceCount();
    // LoadChecked has made sure that the level lists at least this many distinct ids.
    const std::vector<int> patternIds = UsedPatternIds::GetUnusedPatternIds(level, count);
    const auto patterns = IHasPatternIdMasterExtensionMethods::FindByPatternIds(tables.patterns->All(), patternIds);
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(patterns.size()));
    std::vector<std::string> words;
    std::vector<std::string> choices;
    // words and choices grow in step, so position i means the same word in both. With three
    // patterns and correctIndex 1, choices holds wrong, right, wrong, while words holds the three
    // right forms.
    for (size_t i = 0; i < patterns.size(); ++i) {
        words.push_back(patterns[i]->KanjiWord());
        choices.push_back(static_cast<int>(i) == correctIndex ? patterns[i]->KanjiWord()
                                                              : Sorvel::EnumerableExtensionMethods::ElementAtRandom(patterns[i]->IncorrectKanjiWords()));
    }
    // The rows are looked up from the right forms, since a wrong form need not have a row. They
    // must come back in the order of words, because ResultCell2 picks its picture by the index of
    // the tapped button.
    return SetupData2(correctIndex, std::move(choices), KanjiWordMasterTable::FindAllByKanjiWord(words));
}

}  // namespace MyProject::KanjiOkurigana
