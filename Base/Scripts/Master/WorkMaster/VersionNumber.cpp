/*
 * Builds version numbers from parts or text and compares a work's version with the badge version.
 * Both constructors write the text from the numbers, so ToString has three parts whatever was
 * read.
 */
#include "Base/Scripts/Master/WorkMaster/VersionNumber.h"
#include <charconv>

namespace MyProject {

namespace {
int ParsePart(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The parse must use up the whole part, so "1b" gives 0 and not 1; an empty or overflowing
    // part gives 0 too.
    return error == std::errc() && end == last && !text.empty() ? value : 0;
}
}  // namespace

VersionNumber::VersionNumber(int major, int minor, int patch)
    : m_version(std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch)), m_major(major), m_minor(minor), m_patch(patch) {}

VersionNumber::VersionNumber(const std::string& version) {
    const size_t dot = version.find('.');
    // Without a dot, substr takes the whole text, so "4" becomes 4.0.0.
    m_major = ParsePart(version.substr(0, dot));
    if (dot != std::string::npos) {
        const size_t next = version.find('.', dot + 1);
        m_minor = ParsePart(version.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1));
    }
    m_version = std::to_string(m_major) + "." + std::to_string(m_minor) + "." + std::to_string(m_patch);
}

const VersionNumber& WorkBadgeChecker::VERSION_NUMBER() {
    static const VersionNumber version("4.0.0");
    return version;
}

// The argument is not normalised: "4.0.0" matches, "4.0" does not.
bool WorkBadgeChecker::IsNewOrUpdate(const std::string& versionNumber) { return versionNumber == VERSION_NUMBER().ToString(); }

}  // namespace MyProject
