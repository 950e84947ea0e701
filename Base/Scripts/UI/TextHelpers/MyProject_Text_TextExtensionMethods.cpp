/*
 * Colours, fills and measures text objects through small free functions. The colouring ones go
 * through Mark, which turns a colour type into a colour and applies it to the whole text. A null
 * text throws NullReferenceException, except in MarkAsRedIfNotNull, which skips it. The list
 * overloads work in order, so a null entry stops them with the earlier texts already changed.
 */
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"

namespace MyProject::MyProject_Text_TextExtensionMethods {

namespace {
TextBase& Require(TextBase* text) {
    if (!text) throw Platform::NullReferenceException();
    return *text;
}
void Mark(TextBase* text, CommonSpriteColorType type) { Require(text).SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(type)); }
}  // namespace

void SetAquaQuestionText(TextBase* text) {
    // A null text throws here, before the text or the colour is touched.
    Require(text).SetText("？");
    Mark(text, CommonSpriteColorType::AQUA);
}

void SetAquaQuestionText(const std::vector<TextBase*>& texts) {
    for (TextBase* t : texts) SetAquaQuestionText(t);
}

void MarkAsRed(TextBase* text) { Mark(text, CommonSpriteColorType::RED); }

void MarkAsRed(const std::vector<TextBase*>& texts) {
    for (TextBase* t : texts) MarkAsRed(t);
}

void MarkAsRedIfNotNull(TextBase* text) {
    if (!Platform::IsNull(text)) MarkAsRed(text);
}

void MarkAsAqua(TextBase* text) { Mark(text, CommonSpriteColorType::AQUA); }

void MarkAsBlack(TextBase* text) { Mark(text, CommonSpriteColorType::BLACK); }

void MarkAsBlack(const std::vector<TextBase*>& texts) {
    for (TextBase* t : texts) MarkAsBlack(t);
}

// A font size of 40 gives a gap of 4 here and 40 in GetUILayoutSpacing.
float GetLayoutSpacing(TextBase* text) { return Require(text).fontSize() * 0.1f; }

float GetUILayoutSpacing(TextBase* text) { return Require(text).fontSize(); }

void SetText(TextBase* text, const IHasText& hasText) { Require(text).SetText(hasText.Text()); }

void SetText(const std::vector<TextBase*>& texts, const std::vector<const IHasText*>& hasTexts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        // Checked as the loop goes: with three texts and two holders, the first two texts are set
        // before the third throws. Surplus holders are ignored.
        if (i >= hasTexts.size()) throw Platform::IndexOutOfRangeException();
        if (!hasTexts[i]) throw Platform::NullReferenceException();
        SetText(texts[i], *hasTexts[i]);
    }
}

}  // namespace MyProject::MyProject_Text_TextExtensionMethods
