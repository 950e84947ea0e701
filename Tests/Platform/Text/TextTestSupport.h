#pragma once
#include <string>
#include <vector>
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextInfo.h"
#include "Platform/Text/TextLayout.h"

namespace TextTest {

using namespace Platform;

// Kana and kanji of the Japanese face advance exactly one em, so at size 10 a line of width 30 holds three.
inline TextLayoutSettings Settings(std::string text, float size = 10, float width = 1000, float height = 1000) {
    TextLayoutSettings s;
    s.text = std::move(text);
    s.fontSize = size;
    s.rect = {0, 0, width, height};
    return s;
}

// The characters of each line as UTF-8, line feeds left out.
inline std::vector<std::string> Lines(const TextInfo& info) {
    std::vector<std::string> lines(info.lineCount);
    for (const TextCharacterInfo& c : info.characterInfo) {
        if (c.character == U'\n' || c.lineNumber >= info.lineCount) continue;
        AppendUtf8(lines[c.lineNumber], c.character);
    }
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "|" : "") + lines[i];
    return out;
}

}  // namespace TextTest
