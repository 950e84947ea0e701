/*
 * Resolves text ids to the text to show, through a resolver and a formatter held per engine.
 */
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

#include "Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.h"
#include "Platform/Core/EngineLocal.h"

namespace Sorvel {

namespace {

const DefaultStringFormatter g_defaultFormatter{};  // stateless
Platform::EngineLocal<std::shared_ptr<const IStringFormatter>> g_formatter;
Platform::EngineLocal<TextId::Resolver> g_resolver;

}  // namespace

std::string TextId::Value() const {
    // The key already is the finished text, so it must not be looked up again.
    if (m_isFormatWith) return m_key;
    const Resolver& resolver = g_resolver.Get();
    if (!resolver) return m_key;
    std::optional<std::string> text = resolver(*this);
    // Only nullopt falls back to the key; an empty text from the resolver is returned as it is.
    return text ? std::move(*text) : m_key;
}

const IStringFormatter& TextId::Formatter() {
    const auto& formatter = g_formatter.Get();
    // The reference shares no ownership, so do not keep it across a SetFormatter call.
    return formatter ? *formatter : g_defaultFormatter;
}

void TextId::SetFormatter(std::shared_ptr<const IStringFormatter> formatter) { g_formatter = std::move(formatter); }

const TextId::Resolver& TextId::OnFind() { return g_resolver.Get(); }

void TextId::SetOnFind(Resolver resolver) { g_resolver = std::move(resolver); }

}  // namespace Sorvel
