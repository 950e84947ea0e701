#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

#include "Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.h"

namespace Sorvel {

namespace {

std::shared_ptr<const IStringFormatter>& FormatterSlot() {
    static std::shared_ptr<const IStringFormatter> formatter = std::make_shared<DefaultStringFormatter>();
    return formatter;
}

TextId::Resolver& ResolverSlot() {
    static TextId::Resolver resolver;
    return resolver;
}

}  // namespace

std::string TextId::Value() const {
    if (m_isFormatWith) return m_key;
    const Resolver& resolver = ResolverSlot();
    if (!resolver) return m_key;
    std::optional<std::string> text = resolver(*this);
    return text ? std::move(*text) : m_key;
}

const IStringFormatter& TextId::Formatter() { return *FormatterSlot(); }

void TextId::SetFormatter(std::shared_ptr<const IStringFormatter> formatter) {
    FormatterSlot() = formatter ? std::move(formatter) : std::make_shared<DefaultStringFormatter>();
}

const TextId::Resolver& TextId::OnFind() { return ResolverSlot(); }

void TextId::SetOnFind(Resolver resolver) { ResolverSlot() = std::move(resolver); }

}  // namespace Sorvel
