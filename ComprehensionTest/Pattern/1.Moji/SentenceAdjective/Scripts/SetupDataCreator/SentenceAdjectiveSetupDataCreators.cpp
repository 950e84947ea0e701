/*
 * Makes the adjective test's questions from two master tables, one of levels and one of sentences.
 * LoadTables reads and validates a pair of tables once; a Create method then draws unused
 * sentences for the level, shuffles or picks the right choice and returns a setup record.
 * DrawColumn, Draw and CreateWritten turn that record into what a screen shows. When the setup
 * data carries a reviewed record, Create returns it before touching the tables, so the same
 * question comes back. The sentence helpers at the top are shared with the result cells and the
 * dialog.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupDataCreator/SentenceAdjectiveSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::SentenceAdjective {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, SentenceAdjectiveSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, SentenceAdjectiveSetupDataCreator4);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, SentenceAdjectiveSetupDataCreator5);

using Row = WorkSentenceAdjective3PatternMaster;

// HideIndexOf counts character places in exactly this layout, and CreateWritten and ResultCell5
// replace a character at such a place. They must all build the sentence here, or the index would
// point at another character.
std::string TwoLineSentence(const std::vector<std::string>& words) {
    if (words.size() != 3) throw Platform::ArgumentException("a sentence of three words");
    return words[0] + "  " + words[1] + "\n" + words[2];
}

// Takes a list of any length; the separator goes before every word but the first, and an empty
// list gives an empty string.
std::string OneLineSentence(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) out += (i ? "  " : "") + words[i];
    return out;
}

std::vector<std::string> WordsWith(const Row& row, const std::string& adjective) {
    std::vector<std::string> words = row.Words();
    // Only the local copy of the words changes, not the table row. An index outside the words, a
    // negative one included, makes at() throw.
    words.at(static_cast<size_t>(row.AdjectiveIndex())) = adjective;
    return words;
}

namespace {

[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + " row " + row + ": " + fault);
}

// The text is split into characters first because back() on the string itself would give a single
// byte of a kana. Empty text gives an empty string, which CanHide then rejects.
std::string LastCharacter(const std::string& text) {
    const std::vector<std::string> characters = MasterText::Characters(text);
    return characters.empty() ? std::string() : characters.back();
}

// Applied to the right kana, which is to be hidden, and to the wrong one offered beside it. An
// ordinary ending such as い passes; the long-vowel mark, a small character and an empty string do
// not.
bool CanHide(const std::string& character) { return !character.empty() && character != "ー" && !MyProjectUtils::IsSmallCharacter(character); }

// Selects the checks a level's rows need beyond CheckSentence: none for Words, distinct sentences
// for Pictures, the kana endings for the other two.
enum class Screen { Words, Kana, KanaInFirstTwo, Pictures };

// Only the end of the template name counts. A name with none of these endings is treated as Words,
// so its rows get the sentence checks alone; a new kana or picture template needs its own line
// here.
Screen ScreenOf(const std::string& templateName) {
    if (templateName.ends_with("Controller3")) return Screen::KanaInFirstTwo;
    if (templateName.ends_with("Controller5")) return Screen::Kana;
    if (templateName.ends_with("Controller4")) return Screen::Pictures;
    return Screen::Words;
}

void CheckSentence(const Row& row, const std::string& table) {
    const std::string name = std::to_string(row.PatternId());
    if (MasterText::IsBlank(row.Adjective())) Refuse(table, name, "the adjective is empty");
    // Two buttons with the same text could not be told apart.
    if (row.Adjective() == row.IncorrectAdjective()) Refuse(table, name, "Adjective and IncorrectAdjective are both \"" + row.Adjective() + "\"");
    if (MasterText::IsBlank(row.VoiceFileName())) Refuse(table, name, "the sentence has no voice");
}

// Runs after CheckSentence, so the right adjective is known not to be blank; an empty wrong
// adjective is caught by CanHide. For example あつい and あつく pass with い and く, while あつい and さむい are
// refused because both end in い.
void CheckKana(const Row& row, const std::string& table, bool firstTwo) {
    const std::string name = std::to_string(row.PatternId());
    const std::string right = LastCharacter(row.Adjective()), wrong = LastCharacter(row.IncorrectAdjective());
    if (right == wrong) Refuse(table, name, "\"" + row.Adjective() + "\" and \"" + row.IncorrectAdjective() + "\" end in the same kana " + right);
    if (HideIndexOf(row) < 0) Refuse(table, name, "the last kana " + right + " of \"" + row.Adjective() + "\" cannot be hidden");
    if (!CanHide(wrong)) Refuse(table, name, "the wrong kana " + wrong + " cannot be a choice");
    // SetupDataCreator5::DrawBlank can split the sentence only when AdjectiveIndex is 0 or 1.
    // Refusing other rows at load keeps that throw from happening in the middle of a test.
    if (firstTwo && row.AdjectiveIndex() > 1) Refuse(table, name, "the adjective is word " + std::to_string(row.AdjectiveNumber()) + ", not word 1 or 2");
}

}  // namespace

// Gives the place of the adjective's last kana in the two-line sentence, counted in characters
// from 0, or -1 when the adjective is not found or its last kana cannot be hidden. For the words
// この, あかい and はな, the adjective starts at 4, after two kana and two spaces, and has three
// characters, so the result is 4 + 3 - 1 = 6.
int HideIndexOf(const Row& row) {
    const std::string sentence = TwoLineSentence(row.Words());
    const int at = MasterText::IndexOf(sentence, row.Adjective());
    if (at < 0) return -1;
    const int index = at + MasterText::Length(row.Adjective()) - 1;
    return CanHide(MasterText::Characters(sentence).at(static_cast<size_t>(index))) ? index : -1;
}

// Throws on the first fault found, naming the table and row. Pattern ids are checked for repeats
// over the whole table, but the sentences themselves only where a level lists them.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    std::map<int, const Row*> byId;
    for (const Row& row : patterns)
        if (!byId.emplace(row.PatternId(), &row).second) Refuse(patternTableName, std::to_string(row.PatternId()), "the pattern id is used twice");
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        // The catalogue row is needed for its template name, which decides the checks for this
        // level's sentences.
        const ComprehensionTestMaster* catalogue = ComprehensionTestMasterTable::FindByComprehensionTestId(name);
        if (!catalogue) Refuse(levelTableName, name, "no catalogue row has this level id");
        const Screen screen = ScreenOf(catalogue->TemplateName());
        if (level.ChoiceCount() < 1) Refuse(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        if (level.PatternIds().empty()) Refuse(levelTableName, name, "the pattern list is empty");
        std::set<int> ids;
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            if (id <= 0) Refuse(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            auto it = byId.find(id);
            if (it == byId.end()) Refuse(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
            CheckSentence(*it->second, patternTableName);
            if (screen == Screen::Kana || screen == Screen::KanaInFirstTwo) CheckKana(*it->second, patternTableName, screen == Screen::KanaInFirstTwo);
            ids.insert(id);
        }
        // The set has dropped repeated ids, as the choices need different sentences. A list of 3,
        // 3, 7 with a ChoiceCount of 3 leaves two sentences and is refused.
        if (screen == Screen::Pictures && static_cast<int>(ids.size()) < level.ChoiceCount())
            Refuse(levelTableName, name, std::to_string(ids.size()) + " sentences for " + std::to_string(level.ChoiceCount()) + " pictured choices");
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // The lock is held through loading and validation, so a second caller waits and then finds the
    // entry instead of loading again. The mutex is not recursive, so nothing called from here may
    // call LoadTables.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), Row::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("SentenceAdjective: cannot read " + levelTableName + " or " + patternTableName);
    // Validation comes before the tables are stored. If it throws, nothing is kept and the next
    // call loads and checks them again.
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    // Entries are never removed. Setup records hold plain pointers to rows, which must outlive the
    // local Tables copy in Create.
    loaded.emplace(key, tables);
    return tables;
}

namespace {

// The result refers to a row inside the tables, so the caller keeps its Tables while using it.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    const auto* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("SentenceAdjective: no level row for " + setupData.ComprehensionTestId());
    return *level;
}

const Row& RowOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData, int id) {
    const Row* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), id);
    if (!row) throw Platform::InvalidOperationException("SentenceAdjective: level " + setupData.ComprehensionTestId() + " drew sentence " + std::to_string(id) + ", which has no row");
    return *row;
}

// Gives the first match, or the list's size when the text is absent. Callers search for a text
// they have just put in the list; for く, い a search for い gives 1.
int IndexOfText(const std::vector<std::string>& choices, const std::string& text) {
    return static_cast<int>(std::find(choices.begin(), choices.end(), text) - choices.begin());
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const Row& row = RowOf(tables, setupData, UsedPatternIds::GetUnusedPatternId(LevelOf(tables, setupData)));
    std::vector<std::string> choices{row.Adjective(), row.IncorrectAdjective()};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // Searched for after the shuffle, which may have moved the right adjective, and in its own
    // statement, because the call below moves the list away.
    const int correctIndex = IndexOfText(choices, row.Adjective());
    return SetupData1(correctIndex, std::move(choices), &row);
}

SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    const int count = level.ChoiceCount();
    std::vector<const Row*> rows;
    for (int id : UsedPatternIds::GetUnusedPatternIds(level, count)) rows.push_back(&RowOf(tables, setupData, id));
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(rows.size()));
    std::vector<std::string> sentences;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = *rows[i];
        // Only the row at correctIndex gets its right adjective. With three rows and correctIndex
        // 1, rows 0 and 2 show their incorrect ones.
        const std::string& adjective = static_cast<int>(i) == correctIndex ? row.Adjective() : row.IncorrectAdjective();
        // Every sentence has its adjective in red, so the colour does not give away the right
        // choice.
        sentences.push_back(TwoLineSentence(WordsWith(row, ColorTagExtensionMethods::MarkAsRed(adjective))));
    }
    return SetupData4(correctIndex, std::move(sentences), std::move(rows));
}

SentenceColumn::Drawn SetupDataCreator1::DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    const Row& row = *record.m_patternMaster;
    std::vector<std::string> sentences;
    for (const std::string& adjective : record.m_choiceAdjectives) sentences.push_back(OneLineSentence(WordsWith(row, ColorTagExtensionMethods::MarkAsRed(adjective))));
    // Both sentences come from one row and share its voice. The list is sized here because
    // sentences is moved away in the next statement.
    std::vector<std::string> voices(sentences.size(), row.VoiceFileName());
    return SentenceColumn::DrawnOf(setupData, record, row, std::move(sentences), std::move(voices));
}

SentenceCards::Drawn SetupDataCreator4::Draw(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // The voice is looked up per row because each card's sentence comes from a different row,
    // unlike the column's.
    return SentenceCards::DrawnOf(setupData, Create(setupData), [](const Row& row) { return row.VoiceFileName(); });
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    // The rows whose kana may be hidden first: a draw never lands on one that cannot be asked.
    std::vector<int> qualifying;
    for (int id : level.PatternIds()) {
        const Row& row = RowOf(tables, setupData, id);
        // The two endings must differ as well, or both choices would show the same kana.
        if (HideIndexOf(row) >= 0 && LastCharacter(row.Adjective()) != LastCharacter(row.IncorrectAdjective())) qualifying.push_back(id);
    }
    // Checked before the draw, since an empty list leaves nothing to pick from.
    if (qualifying.empty()) throw Platform::InvalidOperationException("SentenceAdjective: level " + setupData.ComprehensionTestId() + " has no sentence whose last kana can be hidden");
    const Row& row = RowOf(tables, setupData, UsedPatternIds::Get(qualifying));
    const std::string right = LastCharacter(row.Adjective());
    // The choices are single kana, not whole adjectives: あかい and あかく give い and く.
    std::vector<std::string> choices{right, LastCharacter(row.IncorrectAdjective())};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    const int correctIndex = IndexOfText(choices, right);
    // The index cannot be -1 here, because the row passed the same HideIndexOf test when the list
    // was built.
    return SetupData5(correctIndex, std::move(choices), &row, HideIndexOf(row));
}

WriteWord::Question SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const std::string twoLine = TwoLineSentence(record.m_patternMaster->Words());
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {record.m_patternMaster};
    // The picture's sprite setter scales it.
    question.scaleBySpriteSetter = true;
    question.circleIndex = hideIndex;
    // The sentence and index are captured by value because the record is local and is gone when
    // the function is called. Writing く at place 6 of この  あかい / はな turns あかい into あかく. The place
    // is the same as circleIndex, so the written kana lands where the circle stood.
    question.written = [twoLine, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(twoLine, hideIndex, character); };
    return question;
}

}  // namespace MyProject::SentenceAdjective
