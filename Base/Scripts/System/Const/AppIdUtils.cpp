/*
 * Matches the flags compiled into the program against a table of app ids taken from the settings.
 * APP_ID_DATAS builds that table on demand and caches it per settings revision; GetAppIdData,
 * IsValidAppId and GetVersionPrefix all read it from there.
 */
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include <array>
#include <optional>
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

// Rebuilt when the settings record is read again.
struct Built {
    uint64_t revision = 0;
    std::optional<std::vector<AppIdUtils::AppIdData>> records;
};

Built& Cache() {
    static Built built;
    return built;
}

// The flags in each row are Android, release, education, in that order. Row order matters, because
// lookups return the first match.
std::vector<AppIdUtils::AppIdData> Build(const std::array<std::string, AppSettings::AppIdSlotCount>& ids) {
    return {
        {true, true, false, ids[AppSettings::AndroidRelease]},
        {true, false, false, ids[AppSettings::AndroidDevelopment]},
        {false, true, false, ids[AppSettings::IPhoneRelease]},
        {false, false, false, ids[AppSettings::IPhoneDevelopment]},
        {false, true, true, ids[AppSettings::IPhoneEducationRelease]},
    };
}

}  // namespace

bool AppIdUtils::IsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

bool AppIdUtils::IsRelease() {
#if defined(NDEBUG)
    return true;
#else
    return false;
#endif
}

bool AppIdUtils::IsEducation() {
#if defined(MYPROJECT_EDUCATION)
    return true;
#else
    return false;
#endif
}

const std::vector<AppIdUtils::AppIdData>& AppIdUtils::APP_ID_DATAS() {
    const AppSettings::Record& settings = AppSettings::Get();
    Built& cache = Cache();
    // The empty optional forces the first build even if the settings revision is still 0, the
    // cache's starting value.
    if (!cache.records || cache.revision != AppSettings::Revision()) {
        // A rebuild replaces the contents, so references from an earlier call must not be kept
        // across a re-read of the settings.
        cache.records = Build(settings.appIds);
        cache.revision = AppSettings::Revision();
    }
    return *cache.records;
}

const AppIdUtils::AppIdData& AppIdUtils::GetAppIdData() {
    for (const AppIdData& d : APP_ID_DATAS()) {
        if (d.IsAndroid() == IsAndroid() && d.IsRelease() == IsRelease() && d.IsEducation() == IsEducation()) return d;
    }
    // An education build without NDEBUG ends here, for example, as the only education row is a
    // release one.
    throw Platform::InvalidOperationException("No app id record matches this build.");
}

bool AppIdUtils::IsValidAppId(Sorvel::NullableText appId) {
    // Fetched before the blank check, so a build without a matching record throws even for a blank
    // id.
    const AppIdData& data = GetAppIdData();
    // There is no editor build, so only a blank id passes without a match.
    if (appId.IsNull() || Sorvel::TextWhiteSpace::IsEmptyOrWhiteSpace(appId.View())) return true;
    return appId.View() == data.AppId();
}

std::string AppIdUtils::GetVersionPrefix(Sorvel::NullableText appId) {
    if (appId.IsNull()) return "x";
    // If the Android release and development rows share an id, the release row comes first and the
    // answer is "p".
    for (const AppIdData& d : APP_ID_DATAS()) {
        // An id left unset in the settings names no project.
        if (!d.AppId().empty() && d.AppId() == appId.View()) return d.VersionPrefix();
    }
    return "x";
}

}  // namespace MyProject
