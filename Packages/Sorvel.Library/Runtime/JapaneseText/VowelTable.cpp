/*
 * Finds the vowel of a kana by looking up its UTF-8 bytes in a hash map made from a short list of
 * columns. The first Get or Count call cuts each column's key string into characters and fills the
 * map; later calls share it unchanged.
 */
#include "Packages/Sorvel.Library/Runtime/JapaneseText/VowelTable.h"

#include <string_view>
#include <unordered_map>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::VowelTable {

namespace {

// Every character in keys becomes a map key, so the string must hold no separators.
struct Column {
    std::string_view vowel;
    std::string_view keys;
};

constexpr Column kColumns[] = {
    {"あ", "あかさたなはまやらわがざだばぱぁゃアカサタナハマヤラワガザダバパァャ"},
    {"い", "いきしちにひみりゐぎじぢびぴぃイキシチニヒミリヰギジヂビピィ"},
    {"う", "うくすつぬふむゆるぐずづぶぷぅっゅウクスツヌフムユルグズヅブプゥッュヴ"},
    {"え", "えけせてねへめれゑげぜでべぺぇエケセテネヘメレヱゲゼデベペェ"},
    {"お", "おこそとのほもよろをごぞどぼぽぉょオコソトノホモヨロヲゴゾドボポォョ"},
    {"ん", "んン"},
};

const std::unordered_map<std::string, std::string_view>& Table() {
    static const std::unordered_map<std::string, std::string_view> table = [] {
        std::unordered_map<std::string, std::string_view> t;
        for (const Column& column : kColumns) {
            // Keys are copied, while the values stay views of literals that last as long as the
            // program.
            for (std::string_view key : Utf8Characters::Split(column.keys)) t.emplace(std::string(key), column.vowel);
        }
        return t;
    }();
    return table;
}

}  // namespace

std::string Get(NullableText character) {
    if (character.IsNull()) throw Platform::ArgumentNullException("key");
    const auto& table = Table();
    const auto it = table.find(std::string(character.View()));
    return it == table.end() ? std::string() : std::string(it->second);
}

size_t Count() { return Table().size(); }

}  // namespace Sorvel::VowelTable
