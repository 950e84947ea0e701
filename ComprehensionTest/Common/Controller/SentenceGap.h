#pragma once
#include <string>
#include <vector>

namespace Platform {
class TextBase;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class SentenceSquareSpriteRenderer;

// A sentence laid out as a row of labels with one part framed and open: the gap of the sentence choice screens.
namespace SentenceGap {

// The gap holds the longest choice while the row is laid out, so the gap and its square fit every choice; then
// the gap shows the aqua "？".
void Open(Platform::TextMesh& gap, const std::vector<std::string>& choices, const std::vector<Platform::TextBase*>& row, float layoutSpacing,
          SentenceSquareSpriteRenderer& square);
// After a right answer: the gap shows the answer in red, pops in and hops, and the square fades out.
void Fill(Platform::TextMesh& gap, const std::string& answer, SentenceSquareSpriteRenderer* square);

}  // namespace SentenceGap

}  // namespace MyProject
