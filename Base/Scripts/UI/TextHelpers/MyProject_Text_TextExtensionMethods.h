#pragma once
#include <vector>

namespace Platform {
class TextBase;
}

namespace MyProject {
class IHasText;
}

// Whole-text colours of questions (from the common colour table, read at each call), the row
// spacings texts are laid out with, and texts from text holders.
namespace MyProject::MyProject_Text_TextExtensionMethods {

using Platform::TextBase;

// The whole text becomes a full-width question mark in aqua.
void SetAquaQuestionText(TextBase* text);
void SetAquaQuestionText(const std::vector<TextBase*>& texts);
void MarkAsRed(TextBase* text);
void MarkAsRed(const std::vector<TextBase*>& texts);
void MarkAsRedIfNotNull(TextBase* text);
void MarkAsAqua(TextBase* text);
void MarkAsBlack(TextBase* text);
void MarkAsBlack(const std::vector<TextBase*>& texts);
// Font size x 0.1: the gap between world texts in a row.
float GetLayoutSpacing(TextBase* text);
// Font size: the gap between canvas texts in a row.
float GetUILayoutSpacing(TextBase* text);
void SetText(TextBase* text, const IHasText& hasText);
// Text i gets holder i; the holder list must be at least as long.
void SetText(const std::vector<TextBase*>& texts, const std::vector<const IHasText*>& hasTexts);

}  // namespace MyProject::MyProject_Text_TextExtensionMethods
