#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Core/Color.h"

namespace Platform {

// A length that follows the text's font size (which auto-size may still change): base x size + points.
struct ScaledLength {
    float base = 0;
    float points = 0;
    float Resolve(float fontSize) const { return base * fontSize + points; }
    ScaledLength operator*(float k) const { return {base * k, points * k}; }
    ScaledLength operator+(const ScaledLength& o) const { return {base + o.base, points + o.points}; }
    friend bool operator==(const ScaledLength&, const ScaledLength&) = default;
};

// One character of a text after its markup is read, with what the tags around it say.
struct RichCharacter {
    char32_t character = 0;
    int sourceIndex = 0;            // byte offset in the source text
    ScaledLength size{1, 0};
    ScaledLength voffset;           // raises the character (in vertical text: moves it right)
    ScaledLength cspace;            // extra advance after the character
    ScaledLength spaceBefore;       // <space> tags just before it
    Color color;
    bool hasColor = false;
    bool nobr = false;
    bool underline = false;         // inside <u>: a line under the character
    Color underlineColor;
    bool hasUnderlineColor = false; // <u color=...>; else the line takes the character's colour
};

struct RichText {
    std::vector<RichCharacter> characters;
    ScaledLength trailingSpace;     // <space> tags after the last character
    std::string parsedText;         // UTF-8, without tags; <br> is a line feed
};

// Reads the markup the app uses: <style=NAME> </style>, <size=N%|N|+N|-N|Nem> </size>,
// <color=#RGB[A]|#RRGGBB[AA]|name> </color>, <voffset=N[em]> </voffset>, <space=N[em]>,
// <cspace=N[em]> </cspace>, <nobr> </nobr>, <br>, <u> or <u color=#RRGGBB|...> </u>. Anything else in angle brackets is plain text.
// The two characters \n become a line feed, with or without rich text.
class RichTextParser {
public:
    static RichText Parse(std::string_view text, bool richText = true);
};

// UTF-8 helpers (invalid bytes read as U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace Platform
