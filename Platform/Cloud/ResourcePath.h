#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Cloud {

// Bounds of paths and field paths; anything beyond them is refused with InvalidArgument.
namespace PathLimits {
inline constexpr size_t MaxSegmentBytes = 512;
inline constexpr size_t MaxSegments = 64;
inline constexpr size_t MaxFieldDepth = 20;
}  // namespace PathLimits

class DocumentPath;

// Slash-separated path of a collection: an odd number of segments ("play/v1/users").
// Every constructor validates; a path object is always well formed.
class CollectionPath {
public:
    static CollectionPath Parse(std::string_view path);

    // The document with that id in this collection; the id is one segment.
    DocumentPath Document(std::string_view id) const;
    const std::string& Id() const { return m_segments.back(); }
    // The document holding this collection; false for a top-level collection.
    bool HasParent() const { return m_segments.size() > 1; }
    DocumentPath Parent() const;
    const std::vector<std::string>& Segments() const { return m_segments; }
    std::string ToString() const;

    bool operator==(const CollectionPath&) const = default;

private:
    friend class DocumentPath;
    explicit CollectionPath(std::vector<std::string> segments) : m_segments(std::move(segments)) {}
    std::vector<std::string> m_segments;
};

// Slash-separated path of a document: an even number of segments ("play/v1").
class DocumentPath {
public:
    static DocumentPath Parse(std::string_view path);

    // A collection below this document; the relative path may have several segments ("a/b/c").
    CollectionPath Collection(std::string_view relativePath) const;
    const std::string& Id() const { return m_segments.back(); }
    CollectionPath Parent() const;
    const std::vector<std::string>& Segments() const { return m_segments; }
    std::string ToString() const;

    bool operator==(const DocumentPath&) const = default;
    auto operator<=>(const DocumentPath& o) const { return m_segments <=> o.m_segments; }

private:
    friend class CollectionPath;
    explicit DocumentPath(std::vector<std::string> segments) : m_segments(std::move(segments)) {}
    std::vector<std::string> m_segments;
};

// Dotted path of a field inside a document: "selectionWorkProgress.w1_progress" names one map entry.
class FieldPath {
public:
    static FieldPath Parse(std::string_view dotted);
    explicit FieldPath(std::vector<std::string> segments);

    const std::vector<std::string>& Segments() const { return m_segments; }
    std::string ToString() const;
    // True when this path is o or lies inside it.
    bool StartsWith(const FieldPath& o) const;

    bool operator==(const FieldPath&) const = default;
    auto operator<=>(const FieldPath& o) const { return m_segments <=> o.m_segments; }

private:
    std::vector<std::string> m_segments;
};

// Well-formed UTF-8 (no overlong forms, no surrogates); control characters only when allowed.
bool IsValidUtf8(std::string_view text, bool allowControl);

// Throws InvalidArgument unless the text is one acceptable path segment or field name.
void ValidateSegment(std::string_view segment, std::string_view what);
// Throws InvalidArgument unless the text can name a field of a document (non-empty, clean UTF-8, bounded).
void ValidateFieldName(std::string_view name);

}  // namespace Platform::Cloud
