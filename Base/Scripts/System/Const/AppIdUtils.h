#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

namespace MyProject {

// Which cloud application id this build expects, and the version suffix the title shows.
// The ids belong to the cloud projects: they are the "appIds" of the app settings record, whose policy
// for a missing or damaged file applies; an unset id is empty.
class AppIdUtils final {
public:
    AppIdUtils() = delete;

    class AppIdData final {
    public:
        AppIdData(bool isAndroid, bool isRelease, bool isEducation, std::string appId)
            : m_isAndroid(isAndroid), m_isRelease(isRelease), m_isEducation(isEducation), m_appId(std::move(appId)) {}
        bool IsAndroid() const { return m_isAndroid; }
        bool IsRelease() const { return m_isRelease; }
        bool IsEducation() const { return m_isEducation; }
        const std::string& AppId() const { return m_appId; }
        std::string VersionPrefix() const { return m_isRelease ? "p" : "d"; }

    private:
        bool m_isAndroid;
        bool m_isRelease;
        bool m_isEducation;
        std::string m_appId;
    };

    // Build flags, fixed when the program is built.
    static bool IsAndroid();
    static bool IsRelease();
    static bool IsEducation();

    // Android release, Android development, iPhone release, iPhone development, iPhone education release.
    static const std::vector<AppIdData>& APP_ID_DATAS();
    // The first record whose flags are the build's; InvalidOperationException when none is.
    static const AppIdData& GetAppIdData();
    // True for an absent or blank id; otherwise an exact (case-sensitive) match with the build's record.
    static bool IsValidAppId(Sorvel::NullableText appId);
    // "p" or "d" of the first record holding appId; "x" when none does (an unset id holds nothing).
    static std::string GetVersionPrefix(Sorvel::NullableText appId);
};

}  // namespace MyProject
