/*
 * Checks the text about device, app and account that fills in a contact form, its encoding into an
 * address, and the opening of that address. The fixture installs a fixed brand and an opener that
 * records each address in a list for the tests to read. The form address comes from the settings
 * and the contact id from the account layer, where it stays empty until someone signs in.
 */
#include "Base/Scripts/System/ContactPage/ContactPage.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/SystemInfo.h"
#include "Platform/Device/UrlOpener.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject {
namespace {

class BrandOnly final : public INativeDeviceInfoController {
public:
    std::string Model() override { return "model"; }
    std::string Brand() override { return "Example Brand"; }
};

class ContactPageTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine, the account layer and the list
    // exist when the opener is set.
    ContactPageTest() {
        NativeDeviceInfo::SetController(std::make_unique<BrandOnly>());
        Platform::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~ContactPageTest() override {
        AppSettings::Reset();
    }
    // The brand is the only fixed device value; the rest is read live, and the model comes from
    // SystemInfo, not from the controller above. An empty id leaves the text ending in
    // "/contact_id:/".
    static std::string Expected(const std::string& contactId) {
        return "platform:" + Platform::SystemInfo::PlatformName() + "/model:" + Platform::SystemInfo::DeviceModel() +
               "/brand:Example Brand/os:" + Platform::SystemInfo::OperatingSystem() + "/app_version:" +
               Platform::SystemInfo::AppVersion() + "/contact_id:" + contactId + "/";
    }

    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    std::vector<std::string> opened;
};

TEST_F(ContactPageTest, TheTextNamesEveryItemInOrderAndAnEmptyIdStaysEmpty) {
    EXPECT_EQ(ContactPage::BuildText(), Expected(""));
    const std::string id = layer.SignIn()->UserId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(ContactPage::BuildText(), Expected(id)) << "the loaded account's id";
}

TEST_F(ContactPageTest, TheTextIsFormEncodedAfterThePrefillAddress) {
    // Only the text is encoded: ":" becomes %3A, "/" becomes %2F and a space becomes "+". The
    // prefill address is kept as it is.
    EXPECT_EQ(ContactPage::BuildUrl("https://forms.example/contact?entry.1=", "platform:android/model:A B/"),
              "https://forms.example/contact?entry.1=platform%3Aandroid%2Fmodel%3AA+B%2F");
    EXPECT_EQ(ContactPage::BuildUrl("", "x"), "") << "no form, no address";
}

TEST_F(ContactPageTest, OpensTheFormFromTheSettingsEvenWithoutAnAccount) {
    AppSettings::Load(R"({"contact": {"formPrefillUrl": "https://forms.example/contact?entry.1="}})");
    ContactPage::Open();
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(opened[0].rfind("https://forms.example/contact?entry.1=platform%3A", 0), 0u) << opened[0];
    // The underscore is encoded too, so "contact_id:/" has to be looked for in this form.
    const std::string end = "contact%5Fid%3A%2F";
    EXPECT_EQ(opened[0].substr(opened[0].size() - end.size()), end) << "no account: the item ends the text empty";
}

TEST_F(ContactPageTest, WithoutAFormAddressNothingOpens) {
    Platform::Log::SetEcho(false);
    AppSettings::Load("{}");
    ContactPage::Open();
    Platform::Log::SetEcho(true);
    // The opener must not be called at all, not even with an empty address.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace MyProject
