/*
 * Keeps all hiragana in one literal and splits it into one-character strings on first use. The
 * numbered lookup and IsHiragana use only the basic table, so が does not count as hiragana here.
 */
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// The order matters: Basic cuts by position, the numbers count from the front, and
// DakutenHandakutenUtils takes what follows the basic kana.
constexpr const char* kHiraganaWithVoiced =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
constexpr size_t kBasicCount = 46;

std::vector<std::string> Basic(const char* text) {
    std::vector<std::string> all = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    all.resize(kBasicCount);
    return all;
}
}  // namespace

const std::vector<std::string>& HiraganaUtils::HiraganasWithDakuonHandakuon() {
    static const std::vector<std::string> table = Sorvel::StringExtensionMethods::SplitByOneCharacter(kHiraganaWithVoiced);
    return table;
}

const std::vector<std::string>& HiraganaUtils::Hiraganas() {
    static const std::vector<std::string> table = Basic(kHiraganaWithVoiced);
    return table;
}

const std::string& HiraganaUtils::GetHiraganaByNumber(int number) {
    // Numbers start at 1, so 6 gives か at index 5. Zero needs the lower test, as it would pass the
    // upper one and then index at -1.
    if (number < 1 || static_cast<size_t>(number) > kBasicCount) throw Platform::IndexOutOfRangeException();
    return Hiraganas()[static_cast<size_t>(number - 1)];
}

bool HiraganaUtils::IsHiragana(Sorvel::NullableText character) {
    const auto& table = Hiraganas();
    return !character.IsNull() && std::find(table.begin(), table.end(), character.View()) != table.end();
}

}  // namespace MyProject
