#pragma once
#include <string>

namespace MyProject {

// An app version major.minor.patch; from text only major and minor are read.
class VersionNumber final {
public:
    VersionNumber(int major, int minor, int patch);
    // "4.1.7" -> 4.1.0: parts missing or not whole numbers read as 0.
    explicit VersionNumber(const std::string& version);

    int Major() const { return m_major; }
    int Minor() const { return m_minor; }
    int Patch() const { return m_patch; }
    const std::string& ToString() const { return m_version; }
    operator const std::string&() const { return m_version; }

private:
    std::string m_version;
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
};

// The version whose new and updated works carry a badge.
class WorkBadgeChecker final {
public:
    WorkBadgeChecker() = delete;
    static const VersionNumber& VERSION_NUMBER();
    // Exact text equality with VERSION_NUMBER; no ordering of versions.
    static bool IsNewOrUpdate(const std::string& versionNumber);
};

}  // namespace MyProject
