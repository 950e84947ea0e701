#pragma once
#include <string>

namespace MyProject {

// The app's page in the phone stores, for the update dialog.
class OpenStorePage final {
public:
    // The iPhone link needs the store's link base from the settings; without it that address is empty.
    OpenStorePage(const std::string& iosAppId, const std::string& androidPackageName);
    // From the build's store ids.
    static OpenStorePage FromSettings();

    const std::string& IOSUrl() const { return m_iosUrl; }
    const std::string& AndroidUrl() const { return m_androidUrl; }

    // The address of the running phone system; nothing on other platforms.
    void OpenURL() const;
    void OpenAndroid() const;
    void OpeniOS() const;

    // {"m_iosUrl":..,"m_androidUrl":..}
    std::string ToString() const;

private:
    std::string m_iosUrl;
    std::string m_androidUrl;
};

}  // namespace MyProject
