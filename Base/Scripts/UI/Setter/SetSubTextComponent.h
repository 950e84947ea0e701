#pragma once
#include <string>
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class TextBase;
}

namespace MyProject {
class Text_TextRuby;
}

namespace MyProject {

// A ruby text (readings expanded), else a plain rich text, else nothing.
class SetSubTextComponent final : public Platform::Component {
public:
    void Apply(const std::string& text);

private:
    Sorvel::GetComponentCache<Text_TextRuby> m_textRubyCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetSubTextComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetSubText2(const Component* c, const std::string& text);
void SetSubText2(const Receivers& list, const std::string& text);
void SetSubText2(const Receivers& list, const std::vector<std::string>& texts);
// In decimal digits, a minus sign for negatives.
void SetSubText2(const Component* c, int number);
void SetSubText2(const Receivers& list, const std::vector<int>& numbers);
void SetSubText2(const std::vector<Receivers>& lists, const std::vector<std::vector<int>>& numbers);
void SetSubText2All(const Component* c, const std::string& text);
void SetSubText2All(const Receivers& list, const std::vector<std::string>& texts);
}  // namespace SetSubTextComponentExtensionMethods

}  // namespace MyProject
