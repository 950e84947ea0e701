/*
 * Keeps one process-wide table of named markup styles, keyed by lower-case name, with a version
 * that rises on each registration and each actual removal.
 */
#include "Platform/Text/TextStyleSheet.h"

#include <cstdint>
#include <map>

namespace Platform {

namespace {

// Folds only ASCII letters; other bytes, such as those of UTF-8 names, must match exactly.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct Sheet {
    std::map<std::string, TextStyleSheet::Style, std::less<>> styles;
    uint64_t version = 1;
};

Sheet& S() {
    // Built on first use, so styles can be registered even during static initialisation.
    static Sheet sheet;
    return sheet;
}

}  // namespace

void TextStyleSheet::Register(std::string name, std::string opening, std::string closing) {
    S().styles[Lower(name)] = {std::move(opening), std::move(closing)};
    ++S().version;
}

void TextStyleSheet::Remove(std::string_view name) {
    auto it = S().styles.find(Lower(name));
    // Removing an unknown name leaves the version alone, so cached layouts stay valid.
    if (it == S().styles.end()) return;
    S().styles.erase(it);
    ++S().version;
}

const TextStyleSheet::Style* TextStyleSheet::Find(std::string_view name) {
    auto it = S().styles.find(Lower(name));
    // The map keeps its entries in place, so the pointer holds until that style is removed;
    // registering the name again changes the text behind it.
    return it == S().styles.end() ? nullptr : &it->second;
}

uint64_t TextStyleSheet::Version() { return S().version; }

}  // namespace Platform
