/*
 * Builds rich-text strings in which a small raised reading sits over its base character, and
 * assigns them to text components. Katakana text is walked one UTF-8 character at a time, and the
 * reading comes from the character itself or, for the long mark, from the one before it. Kanji
 * bring a ready reading, whose length picks fixed spacing. The functions share no state, so each
 * call depends on its arguments alone.
 */
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include <cstdio>
#include <cstring>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/IRubySetting.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Packages/Sorvel.Library/Runtime/JapaneseText/VowelTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

namespace {

namespace Utf8 = Sorvel::Utf8Characters;

// Both kana blocks run in the same order, 0x60 apart: ア (U+30A2) minus 0x60 is あ (U+3042).
constexpr char32_t KATAKANA_TO_HIRAGANA = 0x60;

// Decimal with a point, never an exponent; six significant digits, so float noise does not show
// (0.01 x 10 reads 0.1).
std::string Number(float value) {
    // Large enough for the biggest float in fixed form: sign, 39 digits, point, ten decimals and
    // the terminator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
    // %.6g switches to an exponent for very small or large values: 0.00001 gives "1e-05", so it is
    // printed again as "0.0000100000" and trimmed to "0.00001".
    if (!std::strchr(buffer, 'e')) return buffer;
    std::snprintf(buffer, sizeof buffer, "%.10f", static_cast<double>(value));
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point ends the zero loop, so 1000000 keeps its own zeros and loses only the bare point
    // left behind.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -1e-11 rounds to "-0.0000000000" and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

// Blank as the text rules have it: an ideographic space is as blank as a plain one.
bool IsBlank(const std::optional<std::string>& text) { return !text || Sorvel::TextWhiteSpace::IsEmptyOrWhiteSpace(*text); }

}  // namespace

std::string TextKatakanaRubyUtils::GetRuby(std::string_view katakana, std::optional<std::string_view> prevCharacter) {
    // The middle dot (U+30FB) lies inside the katakana range, so it needs its own way out; the
    // empty result makes GetExpandText write it plain.
    if (katakana == "・") return {};
    if (katakana == "ー") {
        // A mark that opens the text has no vowel to prolong.
        if (!prevCharacter) return {};
        return Sorvel::VowelTable::Get(*prevCharacter);
    }
    std::string out;
    for (size_t i = 0; i < katakana.size();) {
        Utf8::Character c = Utf8::At(katakana, i);
        i += c.bytes.size();
        // Only valid characters in the range are shifted; other bytes are copied as they are, so
        // malformed input survives unchanged.
        if (c.valid && c.codePoint >= KATAKANA_BEGIN && c.codePoint <= KATAKANA_END) Utf8::Append(out, c.codePoint - KATAKANA_TO_HIRAGANA);
        else out.append(c.bytes);
    }
    return out;
}

std::string TextKatakanaRubyUtils::GetExpandText(std::string_view text, const IRubySetting& setting, float characterSpacing) {
    std::string out;
    out.reserve(text.size());
    std::optional<std::string_view> prev;
    for (size_t i = 0; i < text.size();) {
        Utf8::Character c = Utf8::At(text, i);
        i += c.bytes.size();
        // prev moves on before the range test, so characters outside katakana count as
        // predecessors too. The views point into text and stay good for the whole loop.
        std::optional<std::string_view> previous = prev;
        prev = c.bytes;
        if (!c.valid || c.codePoint < KATAKANA_BEGIN || c.codePoint > KATAKANA_END) {
            out.append(c.bytes);
            continue;
        }
        // A long vowel mark reads as the vowel of the character before it, in either script (ぴーまん: い).
        std::string ruby = GetRuby(c.bytes, previous);
        if (ruby.empty()) {
            out.append(c.bytes);
            continue;
        }
        // With base 1, correction 0.01 and spacing 10, before is 1.1 and is written as
        // <space=-1.1em>; an after base of 0.5 becomes 0.4. The minus sign is literal text, so
        // before has to be zero or more.
        float before = setting.BeforeSpaceBase() + setting.BeforeCharacterSpacingCorrection() * characterSpacing;
        float after = setting.AfterSpaceBase() - setting.AfterCharacterSpacingCorrection() * characterSpacing;
        out += "<nobr>";
        out.append(c.bytes);
        out += "<space=-";
        out += Number(before);
        out += "em><voffset=";
        out += setting.RubyVoffset();
        out += "><size=";
        out += setting.RubySize();
        out += ">";
        out += ruby;
        out += "</size></voffset><space=";
        out += Number(after);
        out += "em><size=0%>あ</size>";
    }
    return out;
}

void TextKatakanaRubyUtils::SetTextAndExpandRuby(Platform::TextBase* text, std::string_view value, const IRubySetting& setting) {
    if (!text) throw Platform::NullReferenceException();
    // The spacing is read at this moment, so changing it later calls for another pass from the
    // unexpanded text.
    text->SetText(GetExpandText(value, setting, text->characterSpacing()));
}

std::string TextKatakanaRubyUtils::GetExpandKanjiText(std::string_view kanji, const std::optional<std::string>& ruby,
                                                      const IRubySetting& setting) {
    // Counts characters, not bytes: a reading of two hiragana is six bytes long but has length 2.
    size_t length = ruby ? Utf8::Count(*ruby) : 0;
    const char* before;
    const char* after;
    switch (length) {
        case 0:
        // No reading shares the layout of one character because it is drawn as one transparent あ.
        case 1: before = "-0.3"; after = "-0.7"; break;
        case 2: before = "-0.14"; after = "-0.89"; break;
        case 3: before = "0.06"; after = "-1.04"; break;
        default:
            throw Platform::ArgumentOutOfRangeException("kanji: " + std::string(kanji) + ", ruby: " + ruby.value_or(std::string()));
    }
    // Blankness does not affect the spacing chosen above: two ideographic spaces show one
    // transparent あ but use the spacing for length 2.
    std::string shown = IsBlank(ruby) ? "<color=#ffffff00>あ</color>" : *ruby;
    std::string out = "<nobr><space=";
    out += before;
    out += "em>";
    out.append(kanji);
    out += "<space=";
    out += after;
    out += "em><voffset=";
    out += setting.RubyVoffset();
    out += "><size=40%><cspace=-0.125em>";
    out += shown;
    out += "</cspace></size></voffset><size=0%>あ</size>";
    return out;
}

std::string TextKatakanaRubyUtils::GetExpandKanjiText(const KanjiRubyData& kanjiRubyData, const IRubySetting& setting) {
    // A missing kanji becomes an empty base, while a missing ruby stays an empty optional.
    return GetExpandKanjiText(kanjiRubyData.Kanji().value_or(std::string()), kanjiRubyData.Ruby(), setting);
}

void TextKatakanaRubyUtils::SetKanjiRubyText(Platform::TextBase* text, const KanjiRubyData& kanjiRubyData,
                                             const IRubySetting& rubySetting) {
    if (!text) throw Platform::NullReferenceException();
    text->SetText(GetExpandKanjiText(kanjiRubyData, rubySetting));
}

void TextKatakanaRubyUtils::SetKanjiRubyText(const std::vector<Platform::TextBase*>& texts, const std::vector<KanjiRubyData>& kanjiRubyDatas,
                                             const IRubySetting& rubySetting) {
    for (size_t i = 0; i < texts.size(); ++i) {
        // Checked per element, so the texts before the shortfall have already changed when this
        // throws. Surplus records are ignored.
        if (i >= kanjiRubyDatas.size()) throw Platform::IndexOutOfRangeException();
        SetKanjiRubyText(texts[i], kanjiRubyDatas[i], rubySetting);
    }
}

}  // namespace MyProject
