/*
 * Shows text with katakana readings on the text component of the same node. Text_TextRuby reaches
 * that component through a cache and forwards text and color to it, while Text_RubyCheck expands
 * its own stored string. Each passes its own setting to TextKatakanaRubyUtils.
 */
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Text_TextRuby, Text_TextRuby);
PLATFORM_REGISTER_COMPONENT(Text_RubyCheck, Text_RubyCheck);

Platform::TextBase& Text_TextRuby::Text() {
    // Callers get a reference and need no null test, because a missing component throws here.
    Platform::TextBase* text = m_textCache.Get(this).Get();
    if (!text) throw Platform::NullReferenceException();
    return *text;
}

void Text_TextRuby::SetText(std::string_view text) { TextKatakanaRubyUtils::SetTextAndExpandRuby(&Text(), text, m_rubySetting); }

Platform::Color Text_TextRuby::color() { return Text().color(); }

void Text_TextRuby::SetColor(const Platform::Color& color) { Text().SetColor(color); }

namespace Text_TextRubyExtensionMethods {

void SetText(const std::vector<Text_TextRuby*>& self, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < self.size(); ++i) {
        // Elements before the first missing text or null entry have already been set when this
        // throws.
        if (i >= texts.size()) throw Platform::IndexOutOfRangeException();
        if (!self[i]) throw Platform::NullReferenceException();
        self[i]->SetText(texts[i]);
    }
}

}  // namespace Text_TextRubyExtensionMethods

void Text_RubyCheck::OnValidate() {
    auto* text = GetNode()->GetComponent<Platform::TextBase>();
    // Unlike Text_TextRuby, a node without a text is quietly left alone.
    if (!text) return;
    TextKatakanaRubyUtils::SetTextAndExpandRuby(text, m_text, m_rubySetting);
}

}  // namespace MyProject
