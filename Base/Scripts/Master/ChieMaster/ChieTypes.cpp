/*
 * Gives the names, voices and colours behind the enums of the thinking works. Single lookups for
 * weekdays, results and differences go through At, which turns an enum value into a table index
 * and rejects values outside the table. The list versions apply a single lookup to each value
 * through Map, so they keep the input order and fail as a whole if one value is rejected. The
 * tables are function-local statics built on first use, and the returned string references point
 * into them.
 */
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
struct NameVoice {
    std::string name;
    std::string voice;
};

// first is the enum value of the table's first entry. For weekdays, with first 1 and seven
// entries, SUNDAY (1) reads index 0 and SATURDAY (7) reads index 6; NONE (0) and 8 throw. N comes
// from the array type, so the upper limit follows the table's size.
template <class E, size_t N>
const auto& At(const std::array<NameVoice, N>& table, E self, int first) {
    const int value = static_cast<int>(self);
    if (value < first || value >= first + static_cast<int>(N))
        throw Platform::ArgumentOutOfRangeException("self: " + std::to_string(value) + " is outside the table");
    return table[static_cast<size_t>(value - first)];
}

// Entries must follow the DayOfWeekType values from SUNDAY on, because At finds them by position
// alone.
const std::array<NameVoice, 7>& Weekdays() {
    static const std::array<NameVoice, 7> table{
        NameVoice{"にちようび", "kanji_word_1/053_kanji_word_1.ogg"}, NameVoice{"げつようび", "kanji_word_1/054_kanji_word_1.ogg"},
        NameVoice{"かようび", "kanji_word_1/055_kanji_word_1.ogg"},   NameVoice{"すいようび", "kanji_word_1/056_kanji_word_1.ogg"},
        NameVoice{"もくようび", "kanji_word_1/057_kanji_word_1.ogg"}, NameVoice{"きんようび", "kanji_word_1/058_kanji_word_1.ogg"},
        NameVoice{"どようび", "kanji_word_1/059_kanji_word_1.ogg"},
    };
    return table;
}

// In value order: LOSE, WIN, DRAW.
const std::array<NameVoice, 3>& Results() {
    static const std::array<NameVoice, 3> table{
        NameVoice{"まける", "common/096_common.ogg"},
        NameVoice{"かつ", "common/095_common.ogg"},
        NameVoice{"あいこ", "common/097_common.ogg"},
    };
    return table;
}

// The order must match DifferentType from COLOR to DIRECTION; a moved entry would give another
// type's name and voice without an error.
const std::array<NameVoice, 7>& Differences() {
    static const std::array<NameVoice, 7> table{
        NameVoice{"いろ", "work_header_2/724_work_header_2.ogg"},   NameVoice{"かたち", "work_header_2/725_work_header_2.ogg"},
        NameVoice{"かず", "work_header_2/726_work_header_2.ogg"},   NameVoice{"もよう", "work_header_2/727_work_header_2.ogg"},
        NameVoice{"ながさ", "work_header_2/728_work_header_2.ogg"}, NameVoice{"おおきさ", "work_header_2/729_work_header_2.ogg"},
        NameVoice{"むき", "work_header_2/730_work_header_2.ogg"},
    };
    return table;
}

// The element type drops references and const, so the vector holds its own values. decltype does
// not evaluate values[0], which makes an empty span valid and gives an empty vector.
template <class E, class F>
auto Map(std::span<const E> values, F f) {
    std::vector<std::remove_cvref_t<decltype(f(values[0]))>> out;
    out.reserve(values.size());
    for (E v : values) out.push_back(f(v));
    return out;
}
}  // namespace

const std::string& DayOfWeekTypeExtensionMethods::GetHiraganaName(DayOfWeekType self) { return At(Weekdays(), self, 1).name; }
const std::string& DayOfWeekTypeExtensionMethods::GetVoiceFileName(DayOfWeekType self) { return At(Weekdays(), self, 1).voice; }

const std::string& JankenResultTypeExtensionMethods::GetName(JankenResultType self) { return At(Results(), self, 1).name; }
const std::string& JankenResultTypeExtensionMethods::GetVoiceFileName(JankenResultType self) { return At(Results(), self, 1).voice; }
// A switch rather than a position table, so the colours do not depend on enum order; NONE reaches
// the default and throws.
CommonSpriteColorType JankenResultTypeExtensionMethods::GetColorType(JankenResultType self) {
    switch (self) {
        case JankenResultType::LOSE: return CommonSpriteColorType::AQUA;
        case JankenResultType::WIN: return CommonSpriteColorType::ORANGE;
        case JankenResultType::DRAW: return CommonSpriteColorType::YELLOW_GREEN;
        default: throw Platform::ArgumentOutOfRangeException("self: " + std::to_string(static_cast<int>(self)) + " is outside the table");
    }
}
// Goes through GetColorType, so the key and the colour cannot disagree, and a value without a key
// throws before the colour lookup.
Platform::Color JankenResultTypeExtensionMethods::GetColor(JankenResultType self) {
    return CommonSpriteColorTypeExtensionMethods::GetColor(GetColorType(self));
}
std::vector<std::string> JankenResultTypeExtensionMethods::GetNames(std::span<const JankenResultType> self) {
    return Map(self, [](JankenResultType t) { return GetName(t); });
}
std::vector<Platform::Color> JankenResultTypeExtensionMethods::GetColors(std::span<const JankenResultType> self) {
    return Map(self, [](JankenResultType t) { return GetColor(t); });
}
std::vector<std::string> JankenResultTypeExtensionMethods::GetVoiceFileNames(std::span<const JankenResultType> self) {
    return Map(self, [](JankenResultType t) { return GetVoiceFileName(t); });
}

// RANDOM is drawn anew on each call, so a caller that needs one stable answer must keep the
// result. NO is 0, so a zero-filled value reads as false and does not throw.
bool YesNoRandomTypeExtensionMethods::ToBoolean(YesNoRandomType self) {
    switch (self) {
        case YesNoRandomType::NO: return false;
        case YesNoRandomType::YES: return true;
        case YesNoRandomType::RANDOM: return Sorvel::RandomUtils::FalseOrTrue();
        default: throw Platform::ArgumentOutOfRangeException("self: " + std::to_string(static_cast<int>(self)) + " is outside the table");
    }
}

// The table starts at COLOR (1), so NONE throws here instead of giving an empty name as
// ShapeType::NONE does.
const std::string& DifferentTypeExtensionMethods::GetName(DifferentType self) { return At(Differences(), self, 1).name; }
const std::string& DifferentTypeExtensionMethods::GetVoiceFileName(DifferentType self) { return At(Differences(), self, 1).voice; }
std::vector<std::string> DifferentTypeExtensionMethods::GetNames(std::span<const DifferentType> self) {
    return Map(self, [](DifferentType t) { return GetName(t); });
}

}  // namespace MyProject
