/*
 * Text helpers over UTF-8 strings: replacing and searching work on bytes, while lengths and
 * indexes are given in characters through KanaText. The comparisons rest on one key, made by
 * splitting a text into characters, decoding each, dropping symbols, shifting katakana to hiragana
 * and encoding the rest again.
 */
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/SimilarCharacterMaster/KanaText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::MasterText {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty needle is found at every position without moving start forward, so the loop below
    // would never end.
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // The search goes on behind the hit in the source text, so inserted text is never searched
    // again: aaa with aa replaced by b gives ba.
    for (size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, start)) {
        out.append(text, start, hit - start);
        out += to;
        start = hit + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

bool IsBlank(const std::string& text) { return Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(text); }

std::vector<std::string> Characters(const std::string& text) { return KanaText::Characters(text); }

int Length(const std::string& text) { return KanaText::Length(text); }

int IndexOf(const std::string& text, const std::string& needle) {
    const size_t hit = text.find(needle);
    if (hit == std::string::npos) return -1;
    // The hit is a byte offset; measuring the text before it gives the character index. In かな, な
    // is found at byte 3 and the result is 1.
    return KanaText::Length(text.substr(0, hit));
}

}  // namespace MyProject::MasterText

namespace MyProject::MasterText {

namespace {
// Expects exactly one whole UTF-8 character, since the byte count alone picks the form. あ is E3 81
// 82: 0x3000 + 0x40 + 0x02 = 0x3042.
char32_t Decode(const std::string& ch) {
    const auto* p = reinterpret_cast<const unsigned char*>(ch.data());
    if (ch.size() == 1) return p[0];
    if (ch.size() == 2) return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
    if (ch.size() == 3) return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    if (ch.size() == 4) return ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    return 0;
}
std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    else if (c < 0x10000)
        out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    else
        out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    return out;
}
bool IsSymbol(char32_t c) {
    if (c < 0x80) return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E) || c == 0x20;
    // CJK punctuation (、。「」…) and the middle dot; the long-vowel mark is a letter and stays.
    if (c >= 0x3000 && c <= 0x303F) return true;
    if (c == 0x30FB) return true;
    if (c >= 0xFF01 && c <= 0xFF0F) return true;
    if (c >= 0x2010 && c <= 0x2027) return true;
    if (c >= 0x2600 && c <= 0x27BF) return true;
    return false;
}
}  // namespace

std::string IgnoreSymbolsAndKanaTypeKey(const std::string& text) {
    std::string key;
    for (const std::string& ch : Characters(text)) {
        char32_t c = Decode(ch);
        if (IsSymbol(c)) continue;
        // Katakana ァ to ヶ lie 0x60 above their hiragana: カ 0x30AB becomes か 0x304B.
        if (c >= 0x30A1 && c <= 0x30F6) c -= 0x60;
        key += Encode(c);
    }
    return key;
}

// Texts made only of symbols have an empty key, so they equal each other and the empty text.
bool EqualsIgnoreSymbolsAndKanaType(const std::string& x, const std::string& y) { return IgnoreSymbolsAndKanaTypeKey(x) == IgnoreSymbolsAndKanaTypeKey(y); }

// Texts with the same key, such as かき and カキ, are ordered by their raw bytes, so only identical
// texts tie and a sorted set keeps both.
bool KanaLess(const std::string& x, const std::string& y) {
    const std::string kx = IgnoreSymbolsAndKanaTypeKey(x), ky = IgnoreSymbolsAndKanaTypeKey(y);
    return kx != ky ? kx < ky : x < y;
}

}  // namespace MyProject::MasterText
