#include "Base/Scripts/System/Const/AppIdUtils.h"
#include <optional>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {

// Keys of the settings file, in the order of the records.
constexpr const char* kIdKeys[] = {"androidRelease", "androidDevelopment", "iPhoneRelease", "iPhoneDevelopment",
                                   "iPhoneEducationRelease"};

std::optional<std::vector<AppIdUtils::AppIdData>>& Records() {
    static std::optional<std::vector<AppIdUtils::AppIdData>> records;
    return records;
}

std::vector<AppIdUtils::AppIdData> Build(const std::vector<std::string>& ids) {
    return {
        {true, true, false, ids[0]},
        {true, false, false, ids[1]},
        {false, true, false, ids[2]},
        {false, false, false, ids[3]},
        {false, true, true, ids[4]},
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

void AppIdUtils::LoadSettings(std::string_view jsonText) {
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw Platform::FormatException("app settings: not a JSON object");
    std::vector<std::string> ids(std::size(kIdKeys));
    auto appIds = doc.find("appIds");
    if (appIds != doc.end()) {
        if (!appIds->is_object()) throw Platform::FormatException("app settings: \"appIds\" is not an object");
        for (size_t i = 0; i < std::size(kIdKeys); ++i) {
            auto it = appIds->find(kIdKeys[i]);
            if (it == appIds->end() || it->is_null()) continue;
            if (!it->is_string()) throw Platform::FormatException(std::string("app settings: \"") + kIdKeys[i] + "\" is not a text");
            ids[i] = it->get<std::string>();
        }
    }
    Records() = Build(ids);
}

void AppIdUtils::LoadSettingsFromResources() {
    auto asset = Platform::Resources::Load<Platform::TextAsset>(SETTINGS_RESOURCE_PATH);
    if (!asset) {
        Records() = Build(std::vector<std::string>(std::size(kIdKeys)));
        return;
    }
    LoadSettings(asset->text());
}

const std::vector<AppIdUtils::AppIdData>& AppIdUtils::APP_ID_DATAS() {
    if (!Records()) LoadSettingsFromResources();
    return *Records();
}

const AppIdUtils::AppIdData& AppIdUtils::GetAppIdData() {
    for (const AppIdData& d : APP_ID_DATAS()) {
        if (d.IsAndroid() == IsAndroid() && d.IsRelease() == IsRelease() && d.IsEducation() == IsEducation()) return d;
    }
    throw Platform::InvalidOperationException("No app id record matches this build.");
}

bool AppIdUtils::IsValidAppId(Sorvel::NullableText appId) {
    const AppIdData& data = GetAppIdData();
    // There is no editor build, so only a blank id passes without a match.
    if (appId.IsNull() || Sorvel::TextWhiteSpace::IsEmptyOrWhiteSpace(appId.View())) return true;
    return appId.View() == data.AppId();
}

std::string AppIdUtils::GetVersionPrefix(Sorvel::NullableText appId) {
    if (appId.IsNull()) return "x";
    for (const AppIdData& d : APP_ID_DATAS()) {
        // An id left unset in the settings names no project.
        if (!d.AppId().empty() && d.AppId() == appId.View()) return d.VersionPrefix();
    }
    return "x";
}

}  // namespace MyProject
