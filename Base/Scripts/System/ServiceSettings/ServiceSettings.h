#pragma once
#include <string>
#include <string_view>

namespace MyProject {

// Keys and ids of outside services, kept as settings of the build (Resources/Config/app_settings.json)
// rather than in code. Every value may be missing; it then reads as "".
//   "installAttribution": {"devKey", "appId"}
//   "store": {"iPhoneAppId", "androidPackageName", "iPhoneAppLinkBase"}
//   "contact": {"formPrefillUrl"}
class ServiceSettings final {
public:
    ServiceSettings() = delete;

    struct Values {
        std::string attributionDevKey;
        std::string attributionAppId;
        std::string iPhoneAppId;
        std::string androidPackageName;
        // The store's app-page link up to the numeric id.
        std::string iPhoneAppLinkBase;
        // The inquiry form's address up to the value of the field it fills in.
        std::string contactFormPrefillUrl;
    };

    // Read on first use from the built-in settings.
    static const Values& Get();
    // FormatException when the text is not a JSON object or a value is not a text.
    static void Load(std::string_view jsonText);
    static void LoadFromResources();
    // Forgets what was read (tests).
    static void Reset();
};

}  // namespace MyProject
