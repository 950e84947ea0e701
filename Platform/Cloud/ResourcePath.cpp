/*
 * Parses, checks and joins the paths that name collections, documents and fields. Resource paths
 * alternate collection and document ids, so the number of segments tells the kind:
 * "users/u1/notes" has three and names a collection, "users/u1" has two and names a document. The
 * operations that extend or shorten a path keep that parity and the segment limit. Bad input ends
 * in Refuse, which throws InvalidArgument with the input quoted.
 */
#include "Platform/Cloud/ResourcePath.h"

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {
namespace {

// Quoted and cut short: messages name the bad input without flooding the log.
std::string Quote(std::string_view s) {
    constexpr size_t kMax = 120;
    std::string out = "\"";
    out += s.size() > kMax ? std::string(s.substr(0, kMax)) + "..." : std::string(s);
    out += "\"";
    return out;
}

[[noreturn]] void Refuse(std::string_view what, std::string_view input, const std::string& why) {
    throw CloudException(ErrorKind::InvalidArgument, "Invalid " + std::string(what) + " " + Quote(input) + ": " + why + ".");
}

bool IsCleanText(std::string_view s) { return IsValidUtf8(s, false); }

}  // namespace

// Decodes one character at a time and checks its length, continuation bytes and code point. Empty
// text is valid. With allowControl false, bytes below 0x20 and 0x7F are refused as well.
bool IsValidUtf8(std::string_view s, bool allowControl) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (!allowControl && (c < 0x20 || c == 0x7F)) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        // The lead byte's high bits give the number of bytes to follow, its low bits the start of
        // the code point. For C3 A9, C3 leaves 3, and 3 shifted by 6 plus 0x29 gives 0xE9.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte without a lead byte, or a lead byte of F8 and above, ends here.
            return false;
        }
        // i + extra is the index of the last byte needed, so a lone C3 at the end of the text (0 +
        // 1 >= 1) is refused before the loop reads past it.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point allowed for each count of extra bytes; longer spellings are refused.
        // C0 AF would decode to 0x2F, below 0x80, so '/' cannot slip past the separator check as
        // two bytes. Surrogates and values above 0x10FFFF are refused too.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

namespace {

// Returns the reason instead of throwing, and empty text when the segment is fine, so callers can
// add what they know, such as the segment's number. Length is counted in bytes, not characters.
std::string CheckSegment(std::string_view segment) {
    if (segment.empty()) return "empty segment";
    if (segment.find('/') != std::string_view::npos) return "an id may not contain '/'";
    if (segment == "." || segment == "..") return "\".\" and \"..\" are not ids";
    if (segment.size() > PathLimits::MaxSegmentBytes) {
        return "a segment is longer than " + std::to_string(PathLimits::MaxSegmentBytes) + " bytes";
    }
    if (!IsCleanText(segment)) return "a segment is not clean UTF-8 text";
    return {};
}

std::vector<std::string> Split(std::string_view path, char sep, std::string_view what) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = path.find(sep, start);
        std::string_view seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Catches empty input and leading, doubled or trailing separators: "a/" leaves start at
        // the end of the text, and segment 2 is reported empty. The result therefore has at least
        // one segment.
        if (seg.empty()) Refuse(what, path, "segment " + std::to_string(out.size() + 1) + " is empty");
        out.emplace_back(seg);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::vector<std::string> ParseResource(std::string_view path, std::string_view what) {
    auto segments = Split(path, '/', what);
    if (segments.size() > PathLimits::MaxSegments) {
        Refuse(what, path, "more than " + std::to_string(PathLimits::MaxSegments) + " segments");
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        std::string why = CheckSegment(segments[i]);
        if (!why.empty()) Refuse(what, path, "segment " + std::to_string(i + 1) + ": " + why);
    }
    return segments;
}

std::string Join(const std::vector<std::string>& segments, char sep) {
    std::string out;
    for (const auto& s : segments) {
        // Testing out for emptiness works as "not the first" only because segments are never
        // empty.
        if (!out.empty()) out += sep;
        out += s;
    }
    return out;
}

}  // namespace

// Looser than the check for ids: a field name may contain '/' or '.', and may be "." itself.
void ValidateFieldName(std::string_view name) {
    if (name.empty()) Refuse("field name", name, "it is empty");
    if (name.size() > PathLimits::MaxSegmentBytes) Refuse("field name", name, "it is too long");
    if (!IsCleanText(name)) Refuse("field name", name, "it is not clean UTF-8 text");
}

void ValidateSegment(std::string_view segment, std::string_view what) {
    std::string why = CheckSegment(segment);
    if (!why.empty()) Refuse(what, segment, why);
}

CollectionPath CollectionPath::Parse(std::string_view path) {
    auto segments = ParseResource(path, "collection path");
    if (segments.size() % 2 == 0) {
        Refuse("collection path", path, "a collection path has an odd number of segments (this one names a document)");
    }
    return CollectionPath(std::move(segments));
}

DocumentPath CollectionPath::Document(std::string_view id) const {
    ValidateSegment(id, "document id");
    // The collection is within the limit already, but one more segment could pass it.
    if (m_segments.size() + 1 > PathLimits::MaxSegments) Refuse("document path", ToString(), "too many segments");
    auto segments = m_segments;
    segments.emplace_back(id);
    return DocumentPath(std::move(segments));
}

DocumentPath CollectionPath::Parent() const {
    if (!HasParent()) Refuse("collection path", ToString(), "a top-level collection has no parent document");
    // Dropping the last id leaves an even count: "users/u1/notes" becomes "users/u1".
    return DocumentPath(std::vector<std::string>(m_segments.begin(), m_segments.end() - 1));
}

std::string CollectionPath::ToString() const { return Join(m_segments, '/'); }

DocumentPath DocumentPath::Parse(std::string_view path) {
    auto segments = ParseResource(path, "document path");
    if (segments.size() % 2 != 0) {
        Refuse("document path", path, "a document path has an even number of segments (this one names a collection)");
    }
    return DocumentPath(std::move(segments));
}

CollectionPath DocumentPath::Collection(std::string_view relativePath) const {
    auto rel = ParseResource(relativePath, "collection path");
    // An even count plus an odd one stays odd, as a collection path must: "users/u1" with
    // "notes/n1/tags" gives five segments. The relative part passed the limit on its own, so the
    // sum is checked next.
    if (rel.size() % 2 == 0) Refuse("collection path", relativePath, "a collection path has an odd number of segments");
    if (m_segments.size() + rel.size() > PathLimits::MaxSegments) Refuse("collection path", relativePath, "too many segments");
    auto segments = m_segments;
    segments.insert(segments.end(), rel.begin(), rel.end());
    return CollectionPath(std::move(segments));
}

CollectionPath DocumentPath::Parent() const {
    // Needs no check for a top level: a parsed document path has an even, non-zero count, so at
    // least one segment remains.
    return CollectionPath(std::vector<std::string>(m_segments.begin(), m_segments.end() - 1));
}

std::string DocumentPath::ToString() const { return Join(m_segments, '/'); }

FieldPath FieldPath::Parse(std::string_view dotted) {
    // Split only refuses empty names; depth, length and text are checked by the constructor.
    return FieldPath(Split(dotted, '.', "field path"));
}

// Checks lists of names that did not come through Parse as well. A name may contain '.', so the
// single name "a.b" and the two names a and b give the same ToString text; compare segments where
// that matters.
FieldPath::FieldPath(std::vector<std::string> segments) : m_segments(std::move(segments)) {
    if (m_segments.empty()) Refuse("field path", "", "it is empty");
    if (m_segments.size() > PathLimits::MaxFieldDepth) {
        Refuse("field path", ToString(), "deeper than " + std::to_string(PathLimits::MaxFieldDepth) + " levels");
    }
    for (const auto& s : m_segments) {
        if (s.empty()) Refuse("field path", ToString(), "a field name is empty");
        if (s.size() > PathLimits::MaxSegmentBytes) Refuse("field path", ToString(), "a field name is too long");
        if (!IsCleanText(s)) Refuse("field path", ToString(), "a field name is not clean UTF-8 text");
    }
}

std::string FieldPath::ToString() const { return Join(m_segments, '.'); }

bool FieldPath::StartsWith(const FieldPath& o) const {
    // Without this the loop would read past the end of the shorter path.
    if (o.m_segments.size() > m_segments.size()) return false;
    for (size_t i = 0; i < o.m_segments.size(); ++i) {
        // Compares whole names, not text: "a.bc" does not start with "a.b", while "a.b.c" does. A
        // path starts with itself.
        if (m_segments[i] != o.m_segments[i]) return false;
    }
    return true;
}

}  // namespace Platform::Cloud
