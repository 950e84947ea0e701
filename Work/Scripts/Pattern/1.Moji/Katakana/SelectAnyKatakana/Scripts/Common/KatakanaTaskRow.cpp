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

std::vector<std::string> Katakanas(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    const auto& row = KanaTaskTable::FindTaskRow<WorkKatakanaLevel3Master>(
        setupData, [&](const MasterTableObject<WorkKatakanaLevel3Master>& rows, const std::string& path) {
            for (const WorkKatakanaLevel3Master& r : rows) {
                const std::vector<std::string> katakanas = Split(r);
                const std::string where = path + ": task " + std::to_string(r.TaskId()) + ": ";
                if (katakanas.empty() || !std::all_of(katakanas.begin(), katakanas.end(), [](const std::string& k) { return KatakanaUtils::IsKatakana(k); }))
                    throw Platform::InvalidOperationException(where + "\"" + r.Katakanas() + "\" is not katakana only");
                if (const std::string why = problem(katakanas); !why.empty()) throw Platform::InvalidOperationException(where + why);
            }
        });
    return Split(row);
}

std::vector<std::string> Without(std::vector<std::string> katakanas, std::string_view katakana) {
    std::erase(katakanas, std::string(katakana));
    return katakanas;
}

std::vector<std::string> KatakanasWithoutHe(const WorkMixPatternSetupData& setupData) {
    constexpr std::string_view he = "ヘ";
    return Without(Katakanas(setupData, [&](const std::vector<std::string>& k) {
                       return Without(k, he).empty() ? std::string("no katakana other than ") + std::string(he) : std::string();
                   }),
                   he);
}

}  // namespace MyProject::KatakanaTaskRow
