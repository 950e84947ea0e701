/*
 * Turns a row class name into its table's snake_case name, and a property name into the form that
 * key messages show. Both work byte by byte and keep no state.
 */
#include "Base/Scripts/Master/Framework/MasterTableName.h"
#include <cctype>

namespace MyProject {

std::string MasterTableName(std::string_view name) {
    constexpr std::string_view suffix = "Master";
    if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) name.remove_suffix(suffix.size());
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0;
        const bool digit = std::isdigit(c) != 0;
        const bool prevDigit = i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])) != 0;
        // A run of digits is one word, so Count1Pattern breaks before 1 and before P. Each capital
        // starts a word of its own, so AB gives a_b.
        const bool startsWord = i > 0 && (upper || (digit && !prevDigit) || (!digit && prevDigit));
        if (startsWord && !out.empty() && out.back() != '_') out += '_';
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

std::string MasterKeyName(std::string_view keyProperty) {
    std::string out(keyProperty);
    if (!out.empty()) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace MyProject
