/*
 * Orders UTF-8 texts by Japanese collation through one lazily built ICU collator that both entry
 * points share. If the collator cannot be created, Compare uses byte order and SortKey returns the
 * text's own bytes, so the two still agree.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextCollation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

namespace Sorvel::TextCollation {

namespace {

// Created once; ICU allows concurrent comparisons on one const collator.
const icu::Collator* Collator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ja"), status));
        // A failed creation is kept as null for the rest of the process, so later calls take the
        // fallback without trying again.
        if (U_FAILURE(status)) c.reset();
        return c;
    }();
    return collator.get();
}

icu::StringPiece Piece(std::string_view s) { return icu::StringPiece(s.data(), static_cast<int32_t>(s.size())); }

}  // namespace

int Compare(std::string_view a, std::string_view b) {
    if (const icu::Collator* collator = Collator()) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult r = collator->compareUTF8(Piece(a), Piece(b), status);
        if (U_SUCCESS(status)) return static_cast<int>(r);
    }
    return a.compare(b);
}

std::string SortKey(std::string_view text) {
    const icu::Collator* collator = Collator();
    if (!collator) return std::string(text);
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(Piece(text));
    // First guess at the key size: 5 bytes of text give max(18, 32) = 32. If the key is longer,
    // ICU reports the full length and the key is fetched again.
    std::string key(std::max(text.size() * 2 + 8, size_t{32}), '\0');
    int32_t length = collator->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(length));
        length = collator->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(static_cast<size_t>(std::max(length, 0)));
    return key;
}

}  // namespace Sorvel::TextCollation
