#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/UrlOpener.h"

namespace MyProject::UrlExtensionMethods {

bool IsWebUrl(std::string_view url) {
    const std::string scheme = Platform::UrlOpener::AllowedScheme(url);
    return scheme == "http" || scheme == "https";
}

bool OpenURL(const std::string& url) {
    // The app's own pages (terms, privacy, licences) ship beside the program.
    if (Platform::UrlOpener::IsAppPage(url)) return Platform::UrlOpener::OpenAppPage(url);
    if (!IsWebUrl(url)) {
        // The address itself may carry personal data: say only that it was refused.
        Platform::Log::Warning("UrlExtensionMethods.OpenURL: refused an address that is not http or https");
        return false;
    }
    return Platform::UrlOpener::OpenURL(url);
}

bool OpenURL(const Sorvel::TextId& textId) { return OpenURL(textId.Value()); }

}  // namespace MyProject::UrlExtensionMethods
