#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Platform {
class TextMesh;
}

namespace MyProject::SentenceLevel5 {

// One text of a shown sentence and what stands between it and the next.
struct SentencePiece {
    enum class Gap {
        WORD,    // the row's gap between words
        JOINED,  // none: a word cut around its blank
        LINE,    // the next piece starts the next line
    };
    std::string text;
    Gap after = Gap::WORD;
};

// No piece is a blank.
inline constexpr size_t kNoBlank = static_cast<size_t>(-1);

// One copy of source per piece, beside it under its parent, each showing its piece's text; the piece
// at `sized` shows `sizing` instead, so a blank takes that word's width. The lines stand centred on the
// source's height, lineSpacing apart, each a row centred on x 0 with `spacing` between its words.
std::vector<Platform::TextMesh*> ShowPieces(Platform::TextMesh* source, const std::vector<SentencePiece>& pieces, size_t sized,
                                            const std::string& sizing, float spacing, float lineSpacing);

}  // namespace MyProject::SentenceLevel5
