#pragma once
#include <string>

// Why a pattern row's words cannot make a right and a wrong sentence that differ (an empty text when
// they can): both would read right, or the wrong one would show an empty red mark.
namespace MyProject::SentenceChoice {

// A stored wrong word beside the right one; what names the word class in the message.
inline std::string WrongWordFault(const std::string& right, const std::string& wrong, const char* what) {
    if (wrong.empty()) return std::string("no wrong ") + what;
    if (wrong == right) return std::string("the wrong ") + what + " \"" + wrong + "\" is the right one";
    return {};
}

// Two words the wrong sentence exchanges; whats is the plural.
inline std::string ExchangeFault(const std::string& first, const std::string& second, const char* whats) {
    if (first != second) return {};
    return std::string("both ") + whats + " are \"" + first + "\", so exchanging them changes nothing";
}

}  // namespace MyProject::SentenceChoice
