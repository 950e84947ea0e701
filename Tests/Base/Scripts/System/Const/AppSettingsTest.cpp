/*
 * Reads settings texts of many shapes through AppSettings and checks the values, errors and
 * warnings that come out, also as seen through ServiceSettings, AppIdUtils and CloudManager.
 * SettingsFolder puts a text where the resource root expects it and resets the cached record, and
 * LogWatch collects the log during the read. The record is read on the first Get and then kept, so
 * the folder must be in place and the cache reset before anything asks for settings. The last test
 * reads the settings file shipped with the repository and checks its deletion word and app ids.
 */
#include "Base/Scripts/System/Const/AppSettings.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Support/TempFolder.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;

// A resource root holding the given settings text, or no settings file at all.
class SettingsFolder {
public:
    // Members are initialised in declaration order, so m_folder exists before m_root takes its
    // path, and the old root is read before the body replaces it. Without the Reset, Get could
    // hand out the record of an earlier case.
    explicit SettingsFolder(std::optional<std::string> text)
        : m_root(m_folder.Path()), m_oldRoot(Platform::Resources::Root()) {
        fs::create_directories(m_root / "Config");
        // The stream is a temporary and closes with the statement, so the text is complete on disk
        // before the first read.
        if (text) std::ofstream(m_root / "Config" / "app_settings.json") << *text;
        Platform::Resources::SetRoot(m_root.string());
        AppSettings::Reset();
    }
    // Restores the root before the reset, so a later Get reads from the old root and not from a
    // folder that is about to go.
    ~SettingsFolder() {
        Platform::Resources::SetRoot(m_oldRoot);
        AppSettings::Reset();
    }

private:
    // Its own folder per case and per process: tests run side by side.
    TestSupport::TempFolder m_folder{"app_settings"};
    fs::path m_root;
    std::string m_oldRoot;
};

// Every message of the log while it lives.
class LogWatch {
public:
    LogWatch() {
        Platform::Log::SetEcho(false);
        // The callback keeps a pointer to this object, so a watch has to stay where it was made
        // and unsubscribe before its list is destroyed.
        m_id = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType) { messages.push_back(m); });
    }
    ~LogWatch() {
        Platform::Log::Unsubscribe(m_id);
        Platform::Log::SetEcho(true);
    }
    std::string All() const {
        std::string all;
        for (const std::string& m : messages) all += m + "\n";
        return all;
    }
    std::vector<std::string> messages;

private:
    uint64_t m_id = 0;
};

// SECRET is a marker: the tests search error texts and the log for it to show that values do not
// leak into them.
constexpr const char* kFull = R"({
  "anonymousAccountDeletionWord": "sakujo",
  "appIds": {"androidRelease": "1:and:rel", "iPhoneEducationRelease": "1:ios:edu"},
  "installAttribution": {"devKey": "SECRET-DEV-KEY", "appId": "123"},
  "store": {"iPhoneAppId": "456", "androidPackageName": "org.example", "iPhoneAppLinkBase": "storeapp://id"},
  "contact": {"formPrefillUrl": "https://forms.example/?e="}})";

TEST(AppSettings, OnePolicyForAMissingFileADamagedFileAndAMissingKey) {
    // A row with a damagedKey must throw, and its value columns and warns are not looked at. A
    // missing or null key is no damage, while a wrong type is. A deletion word that is a text of
    // the wrong form lies in between: it is dropped with a warning and the rest is still read.
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no settings file
        // Damaged: the key the error names; otherwise the values read.
        const char* damagedKey;
        const char* androidRelease;
        const char* devKey;
        const char* contact;
        std::optional<std::string> word;
        bool warns;
    } cases[] = {
        {"no file", std::nullopt, nullptr, "", "", "", std::nullopt, true},
        {"empty object", "{}", nullptr, "", "", "", std::nullopt, false},
        {"every key", kFull, nullptr, "1:and:rel", "SECRET-DEV-KEY", "https://forms.example/?e=", "sakujo", false},
        {"null section and null key", R"({"appIds": null, "installAttribution": {"devKey": null}, "anonymousAccountDeletionWord": null})",
         nullptr, "", "", "", std::nullopt, false},
        {"key missing inside a section", R"({"appIds": {"iPhoneRelease": "x"}, "contact": {}})", nullptr, "", "", "", std::nullopt, false},
        {"unknown keys are left alone", R"({"about": "text", "later": {"a": 1}})", nullptr, "", "", "", std::nullopt, false},
        {"deletion word with a capital", R"({"anonymousAccountDeletionWord": "Sakujo"})", nullptr, "", "", "", std::nullopt, true},
        {"deletion word too long", R"({"anonymousAccountDeletionWord": "delete!"})", nullptr, "", "", "", std::nullopt, true},
        {"not JSON", "not json", "not a JSON object", "", "", "", std::nullopt, false},
        {"a list at the top", "[]", "not a JSON object", "", "", "", std::nullopt, false},
        {"a section that is a list", R"({"store": ["SECRET-IN-LIST"]})", "\"store\"", "", "", "", std::nullopt, false},
        {"an id that is a number", R"({"appIds": {"androidRelease": 5}})", "\"appIds.androidRelease\"", "", "", "", std::nullopt, false},
        {"a key that is not a text", R"({"installAttribution": {"devKey": ["SECRET-DEV-KEY"]}})", "\"installAttribution.devKey\"", "", "", "",
         std::nullopt, false},
        {"a deletion word that is a number", R"({"anonymousAccountDeletionWord": 5})", "\"anonymousAccountDeletionWord\"", "", "", "",
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder(c.file);
        // Made after the folder's reset and before the first Get, so it catches what that one read
        // logs.
        LogWatch log;
        if (c.damagedKey) {
            // Asks twice, because a failed read must not leave a partly filled record that the
            // second Get would return as settings.
            for (int attempt = 0; attempt < 2; ++attempt) {
                try {
                    (void)AppSettings::Get();
                    ADD_FAILURE() << "a damaged file must not read as settings";
                } catch (const Platform::FormatException& e) {
                    const std::string what = e.what();
                    EXPECT_NE(what.find(c.damagedKey), std::string::npos) << what;
                    EXPECT_EQ(what.find("SECRET"), std::string::npos) << "values stay out of messages";
                }
            }
            EXPECT_THROW((void)ServiceSettings::Get(), Platform::FormatException) << "every view shares the damage";
            EXPECT_THROW((void)AppIdUtils::APP_ID_DATAS(), Platform::FormatException);
            continue;
        }
        const AppSettings::Record& record = AppSettings::Get();
        EXPECT_EQ(record.appIds[AppSettings::AndroidRelease], c.androidRelease);
        EXPECT_EQ(record.services.attributionDevKey, c.devKey);
        EXPECT_EQ(record.services.contactFormPrefillUrl, c.contact);
        EXPECT_EQ(record.anonymousAccountDeletionWord, c.word);
        // Any message counts, so a row that does not warn demands a silent read.
        EXPECT_EQ(!log.messages.empty(), c.warns) << log.All();
        EXPECT_EQ(log.All().find("SECRET"), std::string::npos) << "values stay out of the log";
        EXPECT_EQ(log.All().find("Sakujo"), std::string::npos) << "a wrong word is not shown either";
    }
}

TEST(AppSettings, TheFileIsReadOnceAndEveryReaderIsAViewOnTheRecord) {
    SettingsFolder folder{std::string(kFull)};
    const AppSettings::Record& record = AppSettings::Get();
    // Compares addresses, as equal values could also come from a second read.
    EXPECT_EQ(&AppSettings::Get(), &record) << "read once";

    EXPECT_EQ(ServiceSettings::Get().iPhoneAppId, "456");
    EXPECT_EQ(ServiceSettings::Get().androidPackageName, "org.example");
    EXPECT_EQ(ServiceSettings::Get().iPhoneAppLinkBase, "storeapp://id");
    EXPECT_EQ(ServiceSettings::Get().attributionAppId, "123");
    const auto& ids = AppIdUtils::APP_ID_DATAS();
    // There is an entry for each of the five kinds whether the text gives its id or not, so
    // positions stay fixed: androidRelease is at 0 and iPhoneEducationRelease at 4.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0].AppId(), "1:and:rel");
    EXPECT_EQ(ids[4].AppId(), "1:ios:edu");
    EXPECT_EQ(ids[2].AppId(), "");
    CloudStoreManager store;
    // The manager is given only a service factory and a store, so the word has to come from the
    // settings record.
    CloudManager cloud([] { return CloudServices(); }, store);
    EXPECT_EQ(cloud.AnonymousDeletionWord(), std::optional<std::string>("sakujo"));

    // A new text replaces the record for every view, the app ids included.
    AppSettings::Load(R"({"appIds": {"androidRelease": "2:and:rel"}})");
    EXPECT_EQ(AppIdUtils::APP_ID_DATAS()[0].AppId(), "2:and:rel");
    EXPECT_EQ(ServiceSettings::Get().iPhoneAppId, "");
}

TEST(AppSettings, TheShippedFileNamesTheDeletionWordAndOnlyTheLocalAccountServiceId) {
    // Goes up from the source file: the first step gives Const, then System, Scripts, Base, Tests
    // and, with the sixth, the repository root. Moving the file to another depth changes the
    // number of steps needed.
    const auto repo = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
    const std::string oldRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot((repo / "Resources").string());
    AppSettings::Reset();
    LogWatch log;
    // A copy and not a reference, because the root is put back and the record reset before the
    // checks. Later tests then do not see the shipped settings.
    const AppSettings::Record record = AppSettings::Get();
    Platform::Resources::SetRoot(oldRoot);
    AppSettings::Reset();
    // A missing file or a rejected deletion word would each log a warning, so silence shows that
    // the file was found and its word accepted.
    EXPECT_TRUE(log.messages.empty()) << log.All();
    EXPECT_TRUE(record.anonymousAccountDeletionWord.has_value());
    // A desktop build is one of the iPhone kinds; it must accept the local account service it starts
    // with, and no hosted project's id is shipped.
    const std::string local = Platform::Cloud::LocalAuthService::Settings{}.appId;
    EXPECT_EQ(record.appIds[AppSettings::IPhoneRelease], local);
    EXPECT_EQ(record.appIds[AppSettings::IPhoneDevelopment], local);
    for (size_t slot : {AppSettings::AndroidRelease, AppSettings::AndroidDevelopment, AppSettings::IPhoneEducationRelease})
        EXPECT_EQ(record.appIds[slot], "") << "hosted ids are deployment settings";
}

}  // namespace
}  // namespace MyProject
