#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MyProject {

// The build's settings file (Resources/Config/app_settings.json), read once into one record. Every reader
// of a setting (app ids, outside-service keys, the deletion word) is a view on this record.
//
// Policy, the same for every key:
//   - no file: every value is unset ("" or nothing); one warning says so;
//   - a damaged file (not a JSON object, a section that is not an object, a value of the wrong type):
//     FormatException naming the key, from Load and from every Get while the damage stands;
//   - a missing or null key: that value is unset;
//   - a deletion word that is not six lower-case letters: unset, with a warning.
// Messages and warnings name keys only: values are keys of outside services and must stay out of logs.
class AppSettings final {
public:
    AppSettings() = delete;

    static constexpr const char* RESOURCE_PATH = "Config/app_settings";

    // Positions of the cloud application ids, in the order of the app id records.
    enum AppIdSlot : size_t { AndroidRelease, AndroidDevelopment, IPhoneRelease, IPhoneDevelopment, IPhoneEducationRelease, AppIdSlotCount };

    struct Services {
        std::string attributionDevKey;
        std::string attributionAppId;
        std::string iPhoneAppId;
        std::string androidPackageName;
        // The store's app-page link up to the numeric id.
        std::string iPhoneAppLinkBase;
        // The inquiry form's address up to the value of the field it fills in.
        std::string contactFormPrefillUrl;
        // The handwriting stroke-data server: its host name (reached over https) and the request path.
        std::string strokeDataHost;
        std::string strokeDataPath;
    };

    struct Record {
        std::array<std::string, AppIdSlotCount> appIds;
        Services services;
        // Confirms deleting an account that has no mail address; nothing turns such deletions off.
        std::optional<std::string> anonymousAccountDeletionWord;
    };

    // The record of a settings text; FormatException when the text is damaged.
    static Record Parse(std::string_view jsonText);

    // Read from the built-in resources on first use.
    static const Record& Get();
    // Replaces the record with the one of this text (tests, tools); on damage the old one is forgotten.
    static void Load(std::string_view jsonText);
    static void LoadFromResources();
    // Forgets what was read; the next Get reads the file again (tests).
    static void Reset();
    // Counts the records read, so views that build on the record know when to rebuild.
    static uint64_t Revision();
};

}  // namespace MyProject
