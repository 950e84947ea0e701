#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"

namespace Platform {
class TextBase;
}

namespace MyProject {

// The text on its node, with katakana readings expanded on every SetText.
class Text_TextRuby final : public Platform::Component {
public:
    void SetText(std::string_view text);
    Platform::Color color();
    void SetColor(const Platform::Color& color);

    RubySettingAsset& RubySetting() { return m_rubySetting; }

private:
    Platform::TextBase& Text();

    RubySettingAsset m_rubySetting;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    PLATFORM_FIELDS(Text_TextRuby, m_rubySetting)
};

namespace Text_TextRubyExtensionMethods {
// Element i gets text i; the text list must be at least as long.
void SetText(const std::vector<Text_TextRuby*>& self, const std::vector<std::string>& texts);
}  // namespace Text_TextRubyExtensionMethods

// Shows m_text expanded with m_rubySetting on the node's text, for trying settings out.
class Text_RubyCheck final : public Platform::Component {
public:
    void Start() override { OnValidate(); }
    // Call after editing the values.
    void OnValidate();

    std::string& TextValue() { return m_text; }
    MyProject::RubySetting& RubySetting() { return m_rubySetting; }

private:
    std::string m_text;
    MyProject::RubySetting m_rubySetting;
    PLATFORM_FIELDS(Text_RubyCheck, m_text, m_rubySetting)
};

}  // namespace MyProject
