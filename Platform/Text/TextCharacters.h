#pragma once

namespace Platform::TextCharacters {

// Breakable space: a line may end after it, and it hangs past the line's end.
bool IsWhitespace(char32_t c);
// Ideographs, kana, CJK punctuation, full-width forms and emoji: a line may break on either side.
bool IsCjk(char32_t c);
// Small kana, the long-vowel mark and closing punctuation never start a line.
bool NoBreakBefore(char32_t c);
// Opening brackets never end a line.
bool NoBreakAfter(char32_t c);
// Whether a line may break between two neighbouring characters (nobr aside).
bool CanBreakBetween(char32_t before, char32_t after);

// In vertical text: turned 90 degrees when the font has no vertical form (long-vowel mark, brackets, dashes).
bool RotatesInVertical(char32_t c);
// In vertical text: laid sideways like a horizontal run (Latin letters and digits).
bool SidewaysInVertical(char32_t c);
// Joins the character before it (variation selectors, joiners, combining marks, skin tones).
bool JoinsPrevious(char32_t c);

}  // namespace Platform::TextCharacters
