#pragma once
#include <string>
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

// Links that may leave the app, opened in the system's browser.
namespace MyProject::UrlExtensionMethods {

// Only http and https addresses and the app's own pages ("docs/<name>.html"); anything else is
// refused (false) and nothing opens.
bool IsWebUrl(std::string_view url);
bool OpenURL(const std::string& url);
// The text of the id is the address (URLs live in the text table).
bool OpenURL(const Sorvel::TextId& textId);

}  // namespace MyProject::UrlExtensionMethods
