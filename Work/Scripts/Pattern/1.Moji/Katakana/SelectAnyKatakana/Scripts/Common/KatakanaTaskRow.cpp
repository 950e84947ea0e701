/*
 * Reads the katakana of a work's task row as a list of single characters, after checking the rows.
 * Katakanas passes Check to the table lookup, and Check runs the script test and then the caller's
 * own Problem on each row. KatakanasWithoutHe builds on this with OnlyHe as the problem, so its
 * result still holds a katakana once ヘ is gone.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaTaskRow.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::KatakanaTaskRow {

namespace {
std::vector<std::string> Split(const WorkKatakanaLevel3Master& row) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Katakanas()); }
}  // namespace

void Check(const MasterTableObject<WorkKatakanaLevel3Master>& rows, const std::string& path, const Problem& problem) {
    for (const WorkKatakanaLevel3Master& r : rows) {
        const std::vector<std::string> katakanas = Split(r);
        const std::string where = path + ": task " + std::to_string(r.TaskId()) + ": ";
        // all_of is true for an empty list, so an empty row needs its own test.
        if (katakanas.empty() || !std::all_of(katakanas.begin(), katakanas.end(), [](const std::string& k) { return KatakanaUtils::IsKatakana(k); }))
            throw Platform::InvalidOperationException(where + "\"" + r.Katakanas() + "\" is not katakana only");
        // problem runs after the script test and can count on a list that is not empty and holds
        // katakana only. It is called without a test, so callers must pass a real function.
        if (const std::string why = problem(katakanas); !why.empty()) throw Platform::InvalidOperationException(where + why);
    }
}

std::vector<std::string> Katakanas(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    const auto& row = KanaTaskTable::FindTaskRow<WorkKatakanaLevel3Master>(
        setupData, [&](const MasterTableObject<WorkKatakanaLevel3Master>& rows, const std::string& path) { Check(rows, path, problem); });
    return Split(row);
}

// The list is taken by value, so the caller's copy stays whole while each match is erased.
std::vector<std::string> Without(std::vector<std::string> katakanas, std::string_view katakana) {
    std::erase(katakanas, std::string(katakana));
    return katakanas;
}

namespace {
// This must be the katakana character: the hiragana one looks the same but has another code point
// and would match nothing in a katakana row.
constexpr std::string_view kHe = "ヘ";
}  // namespace

// ヘ alone gives the message, while アヘ leaves ア and gives "".
std::string OnlyHe(const std::vector<std::string>& katakanas) {
    return Without(katakanas, kHe).empty() ? "no katakana other than " + std::string(kHe) : std::string();
}

std::vector<std::string> KatakanasWithoutHe(const WorkMixPatternSetupData& setupData) { return Without(Katakanas(setupData, OnlyHe), kHe); }

}  // namespace MyProject::KatakanaTaskRow
