#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>
#include "Platform/Core/Object.h"

namespace Platform {

// A text or binary file as an asset (tables, stage lists, gzip data): its bytes as stored, and the
// same bytes as UTF-8 text with a byte-order mark honoured.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes);
    static std::shared_ptr<TextAsset> Create(std::string name, std::vector<uint8_t> bytes) {
        return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
    }
    static std::shared_ptr<TextAsset> FromText(std::string name, const std::string& text);

    std::span<const uint8_t> bytes() const { return m_bytes; }
    size_t dataSize() const { return m_bytes.size(); }
    // Decoded on first use: binary assets never pay for a text copy.
    const std::string& text() const;

private:
    std::vector<uint8_t> m_bytes;
    mutable std::once_flag m_decoded;
    mutable std::string m_text;
};

}  // namespace Platform
