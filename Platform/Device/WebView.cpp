/*
 * Keeps the last address the opener accepted; a refused one leaves it unchanged.
 */
#include "Platform/Device/WebView.h"

#include "Platform/Device/UrlOpener.h"

namespace Platform {

bool WebView::Open(const std::string& url) {
    if (!UrlOpener::OpenURL(url)) return false;
    m_url = url;
    return true;
}

}  // namespace Platform
