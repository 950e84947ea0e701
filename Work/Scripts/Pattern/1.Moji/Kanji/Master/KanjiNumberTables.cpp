/*
 * Checks the master rows of the mission, money and number-change kanji works, and writes out the
 * number and kanji forms that number-change patterns describe. Each check walks its table and
 * throws through Fail at the first bad row, with a prefix naming the table and the row. The
 * number-change checks use the same helpers that are offered to callers: EachDraw lists the
 * possible draws and FormatNumber turns a form and a draw into a value, with Fill doing the
 * replacing for both number and kanji forms. Nothing is kept between calls; words and money are
 * looked up in their own master tables.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>
#include <utf8cpp/utf8.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"

namespace MyProject::Kanji::KanjiNumberTables {

namespace {

constexpr const char* kPlaceholders = "xyz";
constexpr int kLargest = 999;

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw MasterDataException(where + ": " + what); }

// "<table>: task N"; a second row of the id fails. Which rows a work plays is its missions' say
// (KanaTaskTable::OwnTasks), so a table shared by works holds each work's ids.
template <class Row>
void CheckTaskIds(const MasterTableObject<Row>& table, const std::string& name, const std::function<void(const Row&, const std::string&)>& check) {
    // The set lives for one call, so ids are compared within this table only. The id is tested
    // before the row's content, so a repeated row is reported as such whatever it holds.
    std::set<int> seen;
    for (const Row& row : table) {
        const std::string where = name + ": task " + std::to_string(row.TaskId());
        if (!seen.insert(row.TaskId()).second) Fail(where, "a second row of the task");
        check(row, where);
    }
}

// Counts code points, not bytes: one kanji usually takes three bytes in UTF-8, so size() would not
// do for a one-character test.
size_t CharacterCount(std::string_view text) { return static_cast<size_t>(utf8::distance(text.begin(), text.end())); }
bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Places are zero-based indexes into a word's ruby pieces, which need not match its characters one
// to one. A word of two pieces accepts 0 and 1 and fails on 2.
void CheckPlaces(const std::vector<int>& places, size_t pieces, const std::string& word, const std::string& where) {
    for (int place : places)
        if (place < 0 || static_cast<size_t>(place) >= pieces) Fail(where, "place " + std::to_string(place) + " is outside " + word);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// True only for the first count letters of "xyz": with count 2, x and y pass and z does not. The
// search ends at 3 to leave out the string's closing zero byte.
bool IsPlaceholder(char c, int count) {
    const char* at = std::find(kPlaceholders, kPlaceholders + 3, c);
    return at != kPlaceholders + 3 && at - kPlaceholders < count;
}
// Gives 0 to 2 for x, y and z, and 3 for any other character, which Fill takes as the sign to copy
// it unchanged.
int PlaceholderIndex(char c) { return static_cast<int>(std::find(kPlaceholders, kPlaceholders + 3, c) - kPlaceholders); }

// The form with x, y, z replaced by what of(drawn[0], [1], [2]) writes.
std::string Fill(std::string_view format, std::span<const int> drawn, const std::function<std::string(int)>& of) {
    // Walking byte by byte does not harm kanji in the form: the bytes of a multi-byte UTF-8
    // character are never equal to an ASCII x, y or z.
    std::string text;
    for (char c : format) {
        const int index = PlaceholderIndex(c);
        if (index >= 3) {
            text += c;
            continue;
        }
        if (static_cast<size_t>(index) >= drawn.size()) throw Platform::ArgumentException(std::string(format) + " names more numbers than drawn");
        text += of(drawn[static_cast<size_t>(index)]);
    }
    return text;
}

// Must run before the other two pattern checks, which take the format's placeholder count as
// given. Gaps in the names are caught by that count: "xz" counts two placeholders, so z at index 2
// is refused.
void CheckFormat(const WorkKanjiNumberChange1PatternMaster& row, const std::string& where) {
    const std::string& format = row.Format();
    if (format.empty()) Fail(where, "no format");
    const int count = PlaceholderCount(format);
    for (char c : format)
        if (!IsDigit(c) && !IsPlaceholder(c, count)) Fail(where, "format " + format + " holds more than digits and x, y, z in order");
    for (int i = 0; i < count; ++i)
        if (std::count(format.begin(), format.end(), kPlaceholders[i]) != 1) Fail(where, "format " + format + " names a number twice");
    // Without this test an empty number list would slip through, since EachDraw then makes no draw
    // and the range check would never run.
    if (count > 0 && row.Numbers().empty()) Fail(where, "no numbers for format " + format);
}

// Tries the right form and the wrong ones with every possible draw. Wrong forms may repeat or
// leave out a placeholder but not bring in a new one, so each draw of count numbers is long enough
// for Fill.
void CheckNumberForms(const WorkKanjiNumberChange1PatternMaster& row, const std::string& where) {
    const int count = PlaceholderCount(row.Format());
    std::vector<std::string> forms{row.Format()};
    forms.insert(forms.end(), row.IncorrectNumberFormats().begin(), row.IncorrectNumberFormats().end());
    for (const std::string& form : forms) {
        for (char c : form)
            if (!IsDigit(c) && !IsPlaceholder(c, count)) Fail(where, "number form " + form + " holds more than digits and the format's x, y, z");
        // The work grows as a power of the list: ten numbers and three placeholders make 1000
        // draws for each form. With numbers 3 and 12, the form "x0" gives 30 and 120 and passes,
        // while "xx" gives 1212 and fails.
        EachDraw(row.Numbers(), count, [&](const std::vector<int>& drawn) {
            const int number = FormatNumber(form, drawn);
            if (number < 0 || number > kLargest) Fail(where, form + " gives " + std::to_string(number) + ", outside 0 to 999");
        });
    }
}

void CheckKanjiForms(const WorkKanjiNumberChange1PatternMaster& row, const std::string& where) {
    // The limit of 10 on drawn numbers below holds only for rows with wrong kanji forms; a row
    // without them may draw larger numbers.
    if (row.IncorrectKanjiFormats().empty()) return;
    const int count = PlaceholderCount(row.Format());
    std::set<std::string> numerals;
    for (int n = 1; n <= 10; ++n) numerals.insert(MyProjectConst::GetKanji(n));
    numerals.insert(KanjiCore::KanjiNumberChangeUtils::NumberToKanjiWord(100));
    for (const std::string& form : row.IncorrectKanjiFormats()) {
        // Steps by whole code points, because a single byte of a kanji would match nothing in
        // numerals. The size test then lets only one-byte characters be compared with the
        // placeholders.
        for (auto it = form.begin(); it != form.end();) {
            const auto start = it;
            utf8::next(it, form.end());
            const std::string character(start, it);
            if (!numerals.count(character) && !(character.size() == 1 && IsPlaceholder(character[0], count)))
                Fail(where, "kanji form " + form + " holds " + character);
        }
    }
    for (int number : row.Numbers())
        if (number > 10) Fail(where, "number " + std::to_string(number) + " has no kanji numeral for the kanji forms");
}

}  // namespace

// Builds the draws depth first in one shared vector, so use must copy the draw if it needs it
// after returning. Numbers 1 and 2 with count 2 give (1,1), (1,2), (2,1), (2,2).
void EachDraw(const std::vector<int>& numbers, int count, const std::function<void(const std::vector<int>&)>& use) {
    std::vector<int> drawn;
    std::function<void()> next = [&] {
        // A count of 0 gets here at once and calls use with an empty draw, so a format of digits
        // alone is still checked once.
        if (static_cast<int>(drawn.size()) == count) return use(drawn);
        for (int number : numbers) {
            drawn.push_back(number);
            next();
            drawn.pop_back();
        }
    };
    next();
}

// Counts which of the three letters occur, not how often: "xx" gives 1, and CheckFormat looks for
// repeats itself.
int PlaceholderCount(std::string_view format) {
    int count = 0;
    for (int i = 0; i < 3; ++i) count += format.find(kPlaceholders[i]) != std::string_view::npos;
    return count;
}

// Joins text and does no arithmetic: "x5" with 12 drawn becomes "125", and leading zeros vanish,
// so "0x" with 5 is 5. A negative number brings in a minus sign and fails the digit test.
int FormatNumber(std::string_view format, std::span<const int> drawn) {
    const std::string digits = Fill(format, drawn, [](int number) { return std::to_string(number); });
    // all_of is true for an empty text, so emptiness needs its own test before stoi.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) throw Platform::ArgumentException(std::string(format) + " is no number");
    // Nine digits reach at most 999999999, which fits a 32-bit int, so stoi cannot overflow.
    if (digits.size() > 9) throw Platform::ArgumentException(std::string(format) + " is too long a number");
    return std::stoi(digits);
}

// A form such as "x十y" with 2 and 5 drawn gives 二十五; with 0 for x the numeral drops out and 十五 is
// left.
std::string FormatKanji(std::string_view format, std::span<const int> drawn) {
    return Fill(format, drawn, [](int number) { return number >= 1 ? MyProjectConst::GetKanji(number) : std::string(); });
}

void CheckMissionRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    // The row type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    CheckTaskIds<WorkKanjiMissionMaster>(table, name, [](const WorkKanjiMissionMaster& row, const std::string& where) {
        if (row.Kanjis().empty()) Fail(where, "no kanji");
        // Equal counts are what marks a row as paired, word i with kanji i. With two kanji and
        // three words, no word is tested against a kanji.
        const bool paired = row.KanjiWords().size() == row.Kanjis().size();
        for (size_t i = 0; i < row.KanjiWords().size(); ++i) {
            const std::string& word = row.KanjiWords()[i];
            const KanjiWordMaster* found = KanjiWordMasterTable::FindByKanjiWord(word);
            if (!found) Fail(where, "word " + word + " has no kanji_word row");
            if (paired && !Holds(word, row.Kanjis()[i])) Fail(where, "word " + word + " does not hold " + row.Kanjis()[i]);
            // The places belong to the row, not to one word, so the word with the fewest pieces
            // sets the limit.
            CheckPlaces(row.HideIndexes(), found->KanjiRubyDatas().size(), word, where);
        }
    });
}

void CheckMoneyCoinRows(const MasterTableObject<WorkKanjiMoneyCoin1Master>& table, const std::string& name) {
    // Finds the first money row of a value, or null; the callers test for null before reading its
    // name.
    const auto money = [](int value) -> const MoneyMaster* {
        const auto& all = MoneyMasterTable::All();
        const auto it = std::find_if(all.begin(), all.end(), [&](const MoneyMaster& m) { return m.Value() == value; });
        return it == all.end() ? nullptr : &*it;
    };
    CheckTaskIds<WorkKanjiMoneyCoin1Master>(table, name, [&](const WorkKanjiMoneyCoin1Master& row, const std::string& where) {
        if (CharacterCount(row.Kanji()) != 1) Fail(where, "kanji " + row.Kanji() + " is not one character");
        if (row.CorrectValues().empty()) Fail(where, "no money to ask");
        for (int value : row.Values()) {
            if (!money(value)) Fail(where, std::to_string(value) + " yen is no coin or note");
            if (money(value)->KanjiName().empty()) Fail(where, std::to_string(value) + " yen has no kanji name");
        }
        for (int value : row.CorrectValues()) {
            const MoneyMaster* asked = money(value);
            if (!asked) Fail(where, std::to_string(value) + " yen is no coin or note");
            if (asked->KanjiName().empty()) Fail(where, std::to_string(value) + " yen has no kanji name");
            if (!Holds(asked->KanjiName(), row.Kanji())) Fail(where, asked->KanjiName() + " does not hold " + row.Kanji());
            // Also true when no values are offered. Asking 10 beside 10 and 10 fails, while 10 and
            // 50 leave one wrong choice.
            if (std::all_of(row.Values().begin(), row.Values().end(), [&](int v) { return v == value; }))
                Fail(where, "no wrong money beside " + std::to_string(value) + " yen");
            CheckPlaces(row.HideIndexes(), asked->KanjiRubyDatas().size(), asked->KanjiName(), where);
        }
    });
}

void CheckNumberChangePatternRows(const MasterTableObject<WorkKanjiNumberChange1PatternMaster>& table, const std::string& name) {
    std::set<int> seen;
    for (const WorkKanjiNumberChange1PatternMaster& row : table) {
        const std::string where = name + ": pattern " + std::to_string(row.PatternId());
        if (!seen.insert(row.PatternId()).second) Fail(where, "a second row of the pattern");
        CheckFormat(row, where);
        CheckNumberForms(row, where);
        CheckKanjiForms(row, where);
    }
}

void CheckNumberChangeTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name,
                               const MasterTableObject<WorkKanjiNumberChange1PatternMaster>& patterns) {
    std::set<int> ids;
    // Only the ids are gathered here; the content of the patterns is left to
    // CheckNumberChangePatternRows.
    for (const WorkKanjiNumberChange1PatternMaster& pattern : patterns) ids.insert(pattern.PatternId());
    CheckTaskIds<WorkTaskPatternMaster>(table, name, [&](const WorkTaskPatternMaster& row, const std::string& where) {
        if (row.PatternIds().empty()) Fail(where, "no pattern");
        for (int id : row.PatternIds())
            if (!ids.count(id)) Fail(where, "no pattern " + std::to_string(id));
    });
}

}  // namespace MyProject::Kanji::KanjiNumberTables
