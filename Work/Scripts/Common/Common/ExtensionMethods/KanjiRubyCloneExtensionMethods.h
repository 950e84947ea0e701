#pragma once
#include <vector>

namespace Platform {
class Text;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class IRubySetting;
class KanjiRubyData;

// A kanji word written as one text per kanji, each with its reading above it.
namespace KanjiRubyCloneExtensionMethods {
// Copies the inactive text template once per piece in a centred row (centres layoutSpacing apart)
// and writes piece i into copy i.
std::vector<Platform::TextMesh*> CloneKanjiRubyTexts(Platform::TextMesh* textSource, const std::vector<KanjiRubyData>& kanjiRubyDatas,
                                                     float layoutSpacing, const IRubySetting& rubySetting);
// The same row of canvas texts.
std::vector<Platform::Text*> CloneKanjiRubyTexts(Platform::Text* textSource, const std::vector<KanjiRubyData>& kanjiRubyDatas, float layoutSpacing,
                                                 const IRubySetting& rubySetting);
}  // namespace KanjiRubyCloneExtensionMethods

}  // namespace MyProject
