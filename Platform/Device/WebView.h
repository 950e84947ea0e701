#pragma once
#include <string>

namespace Platform {

// Stands in for an in-app web view: desktops show web pages in the system browser, through the URL
// opener and its scheme rules.
class WebView {
public:
    // False when the address was refused or the browser could not be started.
    bool Open(const std::string& url);
    // The browser window is the system's; closing only forgets the page.
    void Close() { m_url.clear(); }
    const std::string& Url() const { return m_url; }
    bool IsOpen() const { return !m_url.empty(); }

private:
    std::string m_url;
};

}  // namespace Platform
