/*
 * Implements the non-template text helpers over UTF-8 bytes. Searching, splitting by separators
 * and replacing work directly on bytes, while the functions that take a character index or look at
 * single characters first cut the text with Utf8Characters. Most entry points check the receiver
 * before anything else, because the views taken from it are used unchecked afterwards. Results are
 * built in fresh strings, so the input is never changed.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"

namespace Sorvel::StringExtensionMethods {

namespace Detail {

void ThrowIfNull(const NullableText& text, const char* name) {
    if (text.IsNull()) throw Platform::ArgumentNullException(name);
}

bool Contains(std::string_view self, std::string_view value) { return self.find(value) != std::string_view::npos; }

// Counts characters, not bytes: a kana such as U+3042 takes three bytes but counts as one.
size_t Length(std::string_view text) { return Utf8Characters::Count(text); }

}  // namespace Detail

std::string FormatWith(NullableText format, std::span<const FormatArgument> values) {
    Detail::ThrowIfNull(format, "format");
    return CompositeFormat::Format(format.View(), values);
}

bool IsNullOrWhiteSpace(NullableText value) { return value.IsNull() || TextWhiteSpace::IsEmptyOrWhiteSpace(value.View()); }

std::vector<std::string> Split(NullableText self, std::span<const std::string> separator) {
    Detail::ThrowIfNull(self, "self");
    const std::string_view text = self.View();
    std::vector<std::string> pieces;
    size_t pieceStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t matched = 0;
        // List order decides between overlapping separators: "a--b" gives "a", "b" when "--" is
        // listed before "-", but "a", "", "b" when "-" comes first.
        for (const std::string& s : separator) {
            // An empty separator would compare equal everywhere and end this loop with a match of
            // length 0, hiding the separators after it. Near the end of the text substr returns a
            // shorter view, so a separator that no longer fits just fails to match.
            if (!s.empty() && text.substr(pos, s.size()) == s) {
                matched = s.size();
                break;
            }
        }
        if (matched == 0) {
            // Stepping by bytes is enough, since in valid UTF-8 a whole character never matches
            // from the middle of another one.
            ++pos;
            continue;
        }
        pieces.emplace_back(text.substr(pieceStart, pos - pieceStart));
        pos += matched;
        pieceStart = pos;
    }
    // Runs even when nothing is left, so a trailing separator yields a final empty piece and the
    // empty text yields one empty piece.
    pieces.emplace_back(text.substr(pieceStart));
    return pieces;
}

std::vector<std::string> SplitByOneCharacter(NullableText self) {
    Detail::ThrowIfNull(self, "self");
    std::vector<std::string> characters;
    for (std::string_view c : Utf8Characters::Split(self.View())) characters.emplace_back(c);
    return characters;
}

std::string Repeat(NullableText self, int repeatCount) {
    if (self.IsNull() || repeatCount <= 0) return {};
    std::string out;
    // The early return above keeps negative counts away from this cast, which would turn them into
    // huge sizes.
    out.reserve(self.View().size() * static_cast<size_t>(repeatCount));
    for (int i = 0; i < repeatCount; ++i) out += self.View();
    return out;
}

std::string RemoveNewLine(NullableText self) {
    Detail::ThrowIfNull(self, "self");
    std::string out;
    out.reserve(self.View().size());
    // Both line-end characters are single ASCII bytes that never occur inside a longer UTF-8
    // sequence, so the scan can go byte by byte.
    for (char c : self.View()) {
        if (c != '\n' && c != '\r') out.push_back(c);
    }
    return out;
}

std::string ReplaceFirst(NullableText self, NullableText oldValue, NullableText newValue) {
    Detail::ThrowIfNull(self, "self");
    Detail::ThrowIfNull(oldValue, "oldValue");
    const std::string_view text = self.View();
    const size_t at = text.find(oldValue.View());
    if (at == std::string_view::npos) return std::string(text);
    Detail::ThrowIfNull(newValue, "newValue");
    std::string out;
    out.reserve(text.size() + newValue.View().size());
    out.append(text.substr(0, at)).append(newValue.View()).append(text.substr(at + oldValue.View().size()));
    return out;
}

std::string ReplaceIf(NullableText self, bool conditional, NullableText oldValue, NullableText newValue) {
    Detail::ThrowIfNull(self, "self");
    const std::string_view text = self.View();
    if (!conditional) return std::string(text);
    Detail::ThrowIfNull(oldValue, "oldValue");
    const std::string_view from = oldValue.View();
    // An empty search text would be found at start each time without moving it forward, and the
    // loop below would never end.
    if (from.empty()) throw Platform::ArgumentException("String cannot be of zero length. (Parameter 'oldValue')");
    const std::string_view to = newValue.View();
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        // The search resumes behind the match in the original text, so inserted text is never
        // searched again: replacing "aa" by "b" in "aaa" gives "ba", and replacing "a" by "aa"
        // still ends.
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string RemoveAtLast(NullableText self, int startIndex) {
    Detail::ThrowIfNull(self, "self");
    const std::vector<std::string_view> characters = Utf8Characters::Split(self.View());
    const int length = static_cast<int>(characters.size());
    if (startIndex < 0 || startIndex >= length) throw Platform::ArgumentOutOfRangeException("startIndex");
    std::string out;
    // For "abcde" and a startIndex of 1 the bound is 5 - 1 - 1 = 3, which leaves "abc". The range
    // check above keeps the bound between 0 and length - 1.
    for (int i = 0; i < length - startIndex - 1; ++i) out += characters[static_cast<size_t>(i)];
    return out;
}

std::string ReplaceAt(NullableText self, int index, NullableText newValue) {
    Detail::ThrowIfNull(self, "self");
    const std::vector<std::string_view> characters = Utf8Characters::Split(self.View());
    if (index < 0 || index >= static_cast<int>(characters.size())) throw Platform::ArgumentOutOfRangeException("index");
    Detail::ThrowIfNull(newValue, "newValue");
    std::string out;
    out.reserve(self.View().size() + newValue.View().size());
    for (size_t i = 0; i < characters.size(); ++i) {
        // The whole new text takes the place of one character: "abc" with index 1 and "XY" gives
        // "aXYc".
        if (static_cast<int>(i) == index) out += newValue.View();
        else out += characters[i];
    }
    return out;
}

bool HasNoDuplicateChars(NullableText self) {
    Detail::ThrowIfNull(self, "self");
    std::set<std::string_view> seen;
    for (std::string_view c : Utf8Characters::Split(self.View())) {
        // insert reports false when an equal entry is already there. Entries compare by their
        // bytes, so 'a' and 'A' count as different.
        if (!seen.insert(c).second) return false;
    }
    return true;
}

}  // namespace Sorvel::StringExtensionMethods
