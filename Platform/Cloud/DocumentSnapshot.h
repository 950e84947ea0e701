#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include "Platform/Cloud/ResourcePath.h"
#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

// One document as read: its path, whether it exists, and its fields.
class DocumentSnapshot {
public:
    DocumentSnapshot(DocumentPath path, std::optional<Map> fields, uint64_t version, bool fromCache)
        : m_path(std::move(path)), m_fields(std::move(fields)), m_version(version), m_fromCache(fromCache) {}

    const DocumentPath& Path() const { return m_path; }
    const std::string& Id() const { return m_path.Id(); }
    bool Exists() const { return m_fields.has_value(); }
    // The fields; empty for a missing document.
    const Map& Data() const;
    // The value at a dotted field path; Null when the field (or the document) is missing.
    const Value& Get(std::string_view fieldPath) const;
    bool Contains(std::string_view fieldPath) const;

    // Write counter of the stored document (0 when missing); transactions check it at commit.
    uint64_t Version() const { return m_version; }
    // True when the read came from the local copy rather than a server.
    bool FromCache() const { return m_fromCache; }

private:
    DocumentPath m_path;
    std::optional<Map> m_fields;
    uint64_t m_version;
    bool m_fromCache;
};

// The documents a query gave, in query order.
struct QueryResult {
    std::vector<DocumentSnapshot> documents;
    bool fromCache = false;

    size_t Size() const { return documents.size(); }
    bool Empty() const { return documents.empty(); }
    auto begin() const { return documents.begin(); }
    auto end() const { return documents.end(); }
};

}  // namespace Platform::Cloud
