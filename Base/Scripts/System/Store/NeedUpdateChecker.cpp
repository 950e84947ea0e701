/*
 * Decides whether one dotted version is lower than another. Both texts are cut into runs of digits
 * without leading zeros, then compared from the left until a pair differs. The optional overload
 * only unwraps its values and hands them to the string_view overload, which does the comparing.
 * The parts are views into the caller's text, so they are valid just for the length of the call.
 */
#include "Base/Scripts/System/Store/NeedUpdateChecker.h"
#include <algorithm>
#include <vector>

namespace MyProject {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The parts without leading zeros ("" for zero); nullopt when a part is not digits.
std::optional<std::vector<std::string_view>> Parts(std::string_view version) {
    version = Trim(version);
    if (version.empty()) return std::nullopt;
    std::vector<std::string_view> parts;
    while (true) {
        const size_t dot = version.find('.');
        std::string_view part = version.substr(0, dot);
        // The empty test is needed because all_of is true for an empty range; it turns away
        // "1..2", "1." and ".5".
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        while (!part.empty() && part.front() == '0') part.remove_prefix(1);
        parts.push_back(part);
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

// Compared as text of digits, so parts of any length never overflow.
int CompareNumbers(std::string_view a, std::string_view b) {
    // Without leading zeros the longer run is the larger number: "10" beats "9" here, though as
    // text it sorts before it.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

bool NeedUpdateChecker::IsNeedUpdate(std::string_view currentVersion, std::string_view minimumVersion) {
    const auto current = Parts(currentVersion);
    const auto minimum = Parts(minimumVersion);
    if (!current || !minimum) return false;
    const size_t count = std::max(current->size(), minimum->size());
    for (size_t i = 0; i < count; ++i) {
        // An empty view is also what Parts makes of "0", so a missing part and a zero part tie.
        const std::string_view a = i < current->size() ? (*current)[i] : std::string_view();
        const std::string_view b = i < minimum->size() ? (*minimum)[i] : std::string_view();
        const int c = CompareNumbers(a, b);
        // The first difference decides: for "2.0" against "1.9", 2 is above 1, so the result is
        // false and the 9 is not looked at.
        if (c != 0) return c < 0;
    }
    return false;
}

bool NeedUpdateChecker::IsNeedUpdate(const std::optional<std::string>& currentVersion, const std::optional<std::string>& minimumVersion) {
    if (!currentVersion || !minimumVersion) return false;
    return IsNeedUpdate(std::string_view(*currentVersion), std::string_view(*minimumVersion));
}

}  // namespace MyProject
