/*
 * Keeps the bytes as given and derives the text from them on request.
 */
#include "Platform/Resources/TextAsset.h"

#include "Platform/Resources/TextDecoding.h"

namespace Platform {

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) { SetName(std::move(name)); }

std::shared_ptr<TextAsset> TextAsset::FromText(std::string name, const std::string& text) {
    return Create(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

const std::string& TextAsset::text() const {
    // Concurrent first readers share one decode; if it throws, the flag stays unset and a later
    // call tries again.
    std::call_once(m_decoded, [this] { m_text = DecodeTextWithBom(m_bytes); });
    return m_text;
}

}  // namespace Platform
