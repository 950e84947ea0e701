#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class TextBase;
}

namespace MyProject {

class IRubySetting;
class KanjiRubyData;

// Readings in small hiragana written above katakana and kanji with plain rich-text markup: the base
// character, a back-space over it, the raised small reading, and a space on to the next character.
class TextKatakanaRubyUtils final {
public:
    TextKatakanaRubyUtils() = delete;

    static constexpr char32_t KATAKANA_BEGIN = U'\u30A1';  // ァ
    static constexpr char32_t KATAKANA_END = U'\u30FC';    // ー

    // Every katakana character gets its reading; everything else (markup included) passes through.
    static std::string GetExpandText(std::string_view text, const IRubySetting& setting, float characterSpacing);
    static void SetTextAndExpandRuby(Platform::TextBase* text, std::string_view value, const IRubySetting& setting);
    // "・" reads as nothing; "ー" as the vowel of the previous character.
    static std::string GetRuby(std::string_view katakana, std::optional<std::string_view> prevCharacter);

    // A reading of four or more characters throws ArgumentOutOfRangeException.
    static std::string GetExpandKanjiText(std::string_view kanji, const std::optional<std::string>& ruby, const IRubySetting& setting);
    static std::string GetExpandKanjiText(const KanjiRubyData& kanjiRubyData, const IRubySetting& setting);
    static void SetKanjiRubyText(Platform::TextBase* text, const KanjiRubyData& kanjiRubyData, const IRubySetting& rubySetting);
    // Text i gets record i; the record list must be at least as long.
    static void SetKanjiRubyText(const std::vector<Platform::TextBase*>& texts, const std::vector<KanjiRubyData>& kanjiRubyDatas,
                                 const IRubySetting& rubySetting);
};

}  // namespace MyProject
