#pragma once
#include <initializer_list>
#include <string>
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FormatArgument.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A label that shows the text of its text id, optionally filled with format arguments.
class TextIdComponent final : public Platform::Component {
public:
    const std::string& TextId() const { return m_textId; }
    void SetTextId(std::string textId) { m_textId = std::move(textId); }
    Platform::Color Color();
    void SetColor(const Platform::Color& color);

    // First call only: shows the plain text.
    void Initialize();
    // The key's text as a composite format ({0}, {1}, ...); the label keeps its text when the
    // format needs more arguments than given.
    template <class A>
    void SetText(const A& a) { SetFormatted({Sorvel::FormatArgument(a)}); }
    template <class A, class B>
    void SetText(const A& a, const B& b) { SetFormatted({Sorvel::FormatArgument(a), Sorvel::FormatArgument(b)}); }
    template <class A, class B, class C, class D, class E>
    void SetText(const A& a, const B& b, const C& c, const D& d, const E& e) {
        SetFormatted({Sorvel::FormatArgument(a), Sorvel::FormatArgument(b), Sorvel::FormatArgument(c), Sorvel::FormatArgument(d),
                      Sorvel::FormatArgument(e)});
    }

protected:
    void Start() override { Initialize(); }

private:
    void SetFormatted(std::initializer_list<Sorvel::FormatArgument> args);
    Platform::TextBase* Text() { return m_textCache.Get(GetNode(), false); }

    std::string m_textId;
    TextComponentCache m_textCache;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(TextIdComponent, m_textId)
};

}  // namespace MyProject
