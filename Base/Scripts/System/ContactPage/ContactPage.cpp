/*
 * Builds the inquiry form's address from device, app and account details and opens it in the
 * browser. Open asks BuildUrl for the address, which joins the configured prefix with the encoded
 * result of BuildText. An empty address is the signal between them that no form is configured.
 */
#include "Base/Scripts/System/ContactPage/ContactPage.h"
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/SystemInfo.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Net/UrlEncoding.h"

namespace MyProject {

namespace {

// The iPhone answer is fixed when compiling; otherwise Android is asked for at run time, and other
// platforms report their own name.
std::string PlatformText() {
#if defined(MYPROJECT_IPHONE)
    return "ios";
#else
    if (AppIdUtils::IsAndroid()) return "android";
    return Platform::SystemInfo::PlatformName();
#endif
}

}  // namespace

// Each item ends in a slash, the last one too. Values go in as they are, so a slash inside a model
// name is not marked in any way; encoding happens later, over the whole text.
std::string ContactPage::BuildText() {
    std::string text;
    text += "platform:" + PlatformText() + "/";
    text += "model:" + Platform::SystemInfo::DeviceModel() + "/";
    text += "brand:" + NativeDeviceInfo::Brand() + "/";
    text += "os:" + Platform::SystemInfo::OperatingSystem() + "/";
    text += "app_version:" + Platform::SystemInfo::AppVersion() + "/";
    text += "contact_id:" + UserDataManagerWrapper::UserId() + "/";
    return text;
}

std::string ContactPage::BuildUrl(const std::string& formPrefillUrl, const std::string& text) {
    // Without this check the encoded text alone would be returned, and Open would take it for an
    // address.
    if (formPrefillUrl.empty()) return {};
    // Only the text is encoded. The prefix is already an address, and encoding it would break its
    // own separators.
    return formPrefillUrl + Platform::Net::FormEncode(text);
}

std::string ContactPage::BuildUrl() { return BuildUrl(ServiceSettings::Get().contactFormPrefillUrl, BuildText()); }

bool ContactPage::Open() {
    const std::string url = BuildUrl();
    if (url.empty()) {
        Platform::Log::Warning("ContactPage: this build has no inquiry form address; nothing opened.");
        return false;
    }
    // The app's own log, which is off after start-up: the address carries the account id.
    Platform::Log::Managed(Platform::LogType::Log, "ContactPage: " + url);
    return Platform::UrlOpener::OpenURL(url);
}

}  // namespace MyProject
