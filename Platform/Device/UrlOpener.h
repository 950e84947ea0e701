#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Hands web and mail addresses to the system. Only http, https and mailto go out; anything else
// (file, javascript, app schemes, malformed text) is refused with a warning naming the scheme only,
// since an address may carry personal data.
namespace UrlOpener {

// Lower-case scheme of an address that may be opened; empty when it must be refused.
std::string AllowedScheme(std::string_view url);
bool IsAllowed(std::string_view url);

// Opens the address; false when refused or when the system could not open it (on Linux: no desktop
// opener, or one that failed within a second and a half; waiting that long at most).
bool OpenURL(const std::string& url);

// The app's own pages ("docs/<name>.html", shipped beside the program) open from their file.
// Only that form is accepted (lower-case letters, digits, '-' and '_' in the name), so a text can
// never reach another file. An empty folder means the program's folder.
bool IsAppPage(std::string_view page);
bool OpenAppPage(std::string_view page, const std::filesystem::path& folder = {});
// The installed file of an app page; none for another form or a page that is not there.
std::optional<std::filesystem::path> AppPageFile(std::string_view page, const std::filesystem::path& folder = {});

// Who really opens an accepted address (the system browser by default). Tests put a capture here.
using Opener = std::function<bool(const std::string& url)>;
// The running engine's: returns its previous opener; an empty one restores the system's. Main thread;
// throws InvalidOperationException with no engine (addresses opened then go to the system).
Opener SetOpener(Opener opener);

}  // namespace UrlOpener

}  // namespace Platform
