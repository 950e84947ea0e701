/*
 * Builds both store addresses at construction and later opens the one that fits the running
 * platform. FromSettings feeds the configured ids to the constructor, and OpenURL picks
 * OpenAndroid or OpeniOS, which pass the stored text to the platform's URL opener.
 */
#include "Base/Scripts/System/Store/OpenStorePage.h"
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Platform/Device/UrlOpener.h"

namespace MyProject {

namespace {

bool IsIPhone() {
#if defined(MYPROJECT_IPHONE)
    return true;
#else
    return false;
#endif
}

}  // namespace

OpenStorePage::OpenStorePage(const std::string& iosAppId, const std::string& androidPackageName)
    : m_androidUrl("market://details?id=" + androidPackageName) {
    const std::string& base = ServiceSettings::Get().iPhoneAppLinkBase;
    // Base and id are joined with no separator, so the base must end right where the id starts:
    // "BASE/id" and "42" give "BASE/id42?mt=8".
    if (!base.empty()) m_iosUrl = base + iosAppId + "?mt=8";
}

OpenStorePage OpenStorePage::FromSettings() {
    const ServiceSettings::Values& settings = ServiceSettings::Get();
    return OpenStorePage(settings.iPhoneAppId, settings.androidPackageName);
}

void OpenStorePage::OpenURL() const {
    if (AppIdUtils::IsAndroid()) OpenAndroid();
    else if (IsIPhone()) OpeniOS();
}

void OpenStorePage::OpenAndroid() const { Platform::UrlOpener::OpenURL(m_androidUrl); }

void OpenStorePage::OpeniOS() const { Platform::UrlOpener::OpenURL(m_iosUrl); }

std::string OpenStorePage::ToString() const {
    nlohmann::ordered_json json;
    json["m_iosUrl"] = m_iosUrl;
    json["m_androidUrl"] = m_androidUrl;
    return json.dump();
}

}  // namespace MyProject
