/*
 * Loads the question table and the pattern table, and refuses unusable rows before a question is
 * drawn from them. LoadTables reads and checks both; RunTables does the same and then swaps in the
 * rows held for the run. Check goes over the pattern rows one by one, then over the sets that the
 * asked scripts need. CheckLevel and CheckHandwriting are not part of loading, so a caller who
 * needs them calls them on loaded tables. A failed check ends in a MasterDataException at the
 * first problem found. Places and lengths in names count characters, not bytes.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/Common/CharacterLongVowelRows.h"
#include <algorithm>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/RunHeldTable.h"

namespace MyProject::CharacterLongVowel {

namespace {

// Rows are counted from 0 in code and from 1 in the message, so index 0 is reported as "row 1". As
// this never returns, code after a failed test may rely on the test having held.
[[noreturn]] void Refuse(const std::string& table, size_t row, const std::string& what) {
    throw MasterDataException(table + ": row " + std::to_string(row + 1) + ": " + what);
}

// A kana the answer can speak: "ー" and other marks have no voice of their own.
bool IsSpoken(const std::string& kana) {
    // A lookup that throws counts the same as one without a result, so Check can report the table
    // and row instead of passing on the lookup's own exception.
    try {
        return VoiceUtils::GetVoiceFileName(kana).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> CharactersOf(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text); }

}  // namespace

int NameLength(const std::string& name) { return static_cast<int>(CharactersOf(name).size()); }

// The position counts whole characters: "ー" in "コーヒー" gives 1, the first of its two places, where
// a byte offset in UTF-8 would be 3.
int FirstIndexOf(const std::string& name, const std::string& kana) {
    const std::vector<std::string> characters = CharactersOf(name);
    const auto found = std::find(characters.begin(), characters.end(), kana);
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

const CommonSpriteMaster& PictureOf(const PatternRow& row) {
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
    if (!picture) throw MasterDataException("long-vowel pattern " + row.CommonSpriteName() + ": no picture " + row.CommonSpriteId());
    return *picture;
}

// The pointers lead into the table's own rows, in table order, so the caller must keep the table
// alive while using them.
std::vector<const PatternRow*> Candidates(const MasterTableObject<PatternRow>& patterns, bool isKatakana) {
    std::vector<const PatternRow*> out;
    for (const PatternRow& row : patterns)
        if (row.IsKatakana() == isKatakana && !row.IsFirstCharacterCorrect()) out.push_back(&row);
    return out;
}

void Check(const Tables& tables) {
    const std::string& name = tables.patternTable;
    const auto& rows = tables.patterns->All();
    for (size_t i = 0; i < rows.size(); ++i) {
        const PatternRow& row = rows[i];
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
        // The picture is dereferenced further down, which is sound only because Refuse throws
        // here.
        if (!picture) Refuse(name, i, "no picture " + row.CommonSpriteId());
        if (NameLength(row.CorrectCharacter()) != 1 || NameLength(row.IncorrectCharacter()) != 1)
            Refuse(name, i, "the right and the wrong kana are one character each");
        for (const std::string* kana : {&row.CorrectCharacter(), &row.IncorrectCharacter()})
            if (!IsSpoken(*kana)) Refuse(name, i, *kana + " is no kana with a voice");
        if (row.CorrectCharacter() == row.IncorrectCharacter()) Refuse(name, i, "the wrong kana " + row.IncorrectCharacter() + " is the right one");
        const std::string& shown = picture->GetName(row.IsKatakana());
        // Exact equality lets later code measure the row's own name, as the length limits do, and
        // have it hold for the name the picture shows.
        if (shown != row.CommonSpriteName()) Refuse(name, i, "the picture is named " + shown + ", not " + row.CommonSpriteName());
        const std::vector<std::string>& characters = picture->GetNameCharacters(row.IsKatakana());
        const int at = row.CorrectCharacterIndex();
        // The range is tested before the element is read, so an index of -1 or one past the end is
        // refused without touching the vector.
        if (at < 0 || at >= static_cast<int>(characters.size()) || characters[static_cast<size_t>(at)] != row.CorrectCharacter())
            Refuse(name, i, shown + " has no " + row.CorrectCharacter() + " at " + std::to_string(at));
        // Candidates leaves these rows out, so they need no partner; the checks above still apply
        // to them.
        if (row.IsFirstCharacterCorrect()) continue;
        // A row with right kana "え" and wrong kana "い" needs another drawable row of its script
        // whose right kana is "い". SetupDataCreator4 draws its second picture from just such rows
        // and would have an empty list without one. The partner's own wrong kana does not matter.
        const bool partnered = std::any_of(rows.begin(), rows.end(), [&](const PatternRow& other) {
            return &other != &row && other.IsKatakana() == row.IsKatakana() && !other.IsFirstCharacterCorrect() &&
                   other.CorrectCharacter() == row.IncorrectCharacter();
        });
        if (!partnered) Refuse(name, i, shown + " has no partner: no row of its script asks " + row.IncorrectCharacter());
    }
    // Collects the scripts the questions use, so a script that no question asks for may have too
    // few rows.
    std::set<bool> scripts;
    const auto& questions = tables.questions->All();
    std::set<std::pair<std::string, int>> asked;
    for (size_t i = 0; i < questions.size(); ++i) {
        if (!asked.emplace(questions[i].ComprehensionTestId(), questions[i].TaskNumber()).second)
            Refuse(tables.questionTable, i, questions[i].ComprehensionTestId() + " question " + std::to_string(questions[i].TaskNumber()) + " twice");
        scripts.insert(questions[i].IsKatakana());
    }
    for (const bool isKatakana : scripts)
        for (const bool isLongVowel : {false, true}) {
            // Both sets are counted because a draw picks one of them at random. Two rows serve the
            // level that shows two pictures, and one name of at most 6 characters serves
            // SetupDataCreator1. Names of 6, 7 and 9 characters give count 3 and shortNames 1,
            // which passes.
            int count = 0, shortNames = 0;
            for (const PatternRow* row : Candidates(*tables.patterns, isKatakana)) {
                if (row->HasLongVoewl() != isLongVowel) continue;
                ++count;
                if (NameLength(row->CommonSpriteName()) < 7) ++shortNames;
            }
            if (count < 2 || shortNames < 1)
                throw MasterDataException(name + ": " + (isKatakana ? "katakana" : "hiragana") + (isLongVowel ? " long-vowel" : " plain") +
                                          " rows: " + std::to_string(count) + " to draw, " + std::to_string(shortNames) +
                                          " of fewer than 7 characters (two and one needed)");
        }
}

void CheckLevel(const Tables& tables, const ComprehensionTestMaster& level) {
    // Stops at the first task number without a row, in the order the level lists them.
    for (const int task : level.TaskNumbers()) {
        const bool found = std::any_of(tables.questions->begin(), tables.questions->end(), [&](const QuestionRow& row) {
            return row.ComprehensionTestId() == level.ComprehensionTestId() && row.TaskNumber() == task;
        });
        if (!found)
            throw MasterDataException(tables.questionTable + ": no row for " + level.ComprehensionTestId() + " question " + std::to_string(task));
    }
}

void CheckHandwriting(const Tables& tables) {
    std::set<std::string> written;
    for (const WorkHandwritingRecognitionPatternMaster& pattern : WorkHandwritingRecognitionPatternMasterTable::All()) written.insert(pattern.Character());
    const auto& rows = tables.patterns->All();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row that is never drawn is never written either, so its kana need no pattern.
        if (rows[i].IsFirstCharacterCorrect()) continue;
        for (const std::string& kana : rows[i].Characters())
            if (!written.count(kana)) Refuse(tables.patternTable, i, "no handwriting pattern of " + kana);
    }
}

Tables LoadTables(const std::string& questionTable, const std::string& patternTable) {
    Tables tables{QuestionRow::LoadTableObject(questionTable), PatternRow::LoadTableObject(patternTable), questionTable, patternTable};
    // Both pointers are tested before Check, which dereferences them without a test.
    if (!tables.questions) throw MasterDataException(questionTable + ": no such table");
    if (!tables.patterns) throw MasterDataException(patternTable + ": no such table");
    Check(tables);
    return tables;
}

Tables RunTables(const std::string& questionTable, const std::string& patternTable) {
    Tables tables = LoadTables(questionTable, patternTable);
    // Holding comes after the check, so refused rows are never held. Take row pointers from the
    // returned tables only, since this step may replace the rows just read.
    tables.questions = RunHeldTable::Held(questionTable, std::move(tables.questions));
    tables.patterns = RunHeldTable::Held(patternTable, std::move(tables.patterns));
    return tables;
}

}  // namespace MyProject::CharacterLongVowel
