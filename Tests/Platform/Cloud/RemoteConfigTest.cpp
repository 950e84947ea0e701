/*
 * Checks how a configuration read from a JSON file is laid over defaults set in code. The fixture
 * points the configuration at a file in a temporary folder and sets four defaults; tests write
 * that file, fetch and activate it, and read values through the typed getters. A value comes from
 * the file if it has one, else from the defaults, else it is the type's zero value. A failed fetch
 * leaves the active values as they were.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Cloud/LocalRemoteConfig.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;
using CloudTest::FailureKind;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() : m_config(LocalRemoteConfig::Settings{m_folder.Path(), "remote_config.json", std::nullopt}) {
        m_config.SetDefaults({{"minimum_app_version", "1.0.0"}, {"retries", 3}, {"ratio", 0.25}, {"enabled", true}});
    }
    // The stream is a temporary, so the file is complete and closed when the statement ends and
    // the next fetch can read it. Earlier content is replaced.
    void WriteFile(const std::string& text) { std::ofstream(m_folder.Path() / "remote_config.json", std::ios::binary) << text; }

    CloudTest::TempFolder m_folder;
    LocalRemoteConfig m_config;
};

}  // namespace

TEST_F(RemoteConfigTest, DefaultsHoldUntilFetchedValuesAreActivated) {
    EXPECT_FALSE(Done(m_config.FetchAndActivateAsync()));  // no file: nothing remote, nothing changed
    EXPECT_EQ(m_config.GetString("minimum_app_version"), "1.0.0");
    EXPECT_EQ(m_config.GetLong("retries"), 3);
    EXPECT_EQ(m_config.GetDouble("ratio"), 0.25);
    EXPECT_TRUE(m_config.GetBool("enabled"));
    EXPECT_EQ(m_config.GetSource("retries"), ConfigSource::Default);
    EXPECT_EQ(m_config.GetString("unknown"), "");
    EXPECT_EQ(m_config.GetLong("unknown"), 0);
    EXPECT_EQ(m_config.GetSource("unknown"), ConfigSource::Static);

    WriteFile(R"({"minimum_app_version": "", "app_news": {"Id": "n1", "IsImportant": true}, "retries": 5, "enabled": null})");
    EXPECT_TRUE(Done(m_config.FetchAndActivateAsync()));
    EXPECT_EQ(m_config.GetString("minimum_app_version"), "");  // an empty text is a value too
    EXPECT_EQ(m_config.GetSource("minimum_app_version"), ConfigSource::Remote);
    // An object is returned as compact JSON text, without the spaces of the file.
    EXPECT_EQ(m_config.GetString("app_news"), R"({"Id":"n1","IsImportant":true})");
    EXPECT_EQ(m_config.GetLong("retries"), 5);
    EXPECT_TRUE(m_config.GetBool("enabled"));  // null leaves the default in place
    EXPECT_EQ(m_config.GetSource("enabled"), ConfigSource::Default);
    // The keys of file and defaults together, sorted: "app_news" is only in the file, "ratio" only
    // in the defaults.
    EXPECT_EQ(m_config.Keys(), (std::vector<std::string>{"app_news", "enabled", "minimum_app_version", "ratio", "retries"}));
    EXPECT_FALSE(Done(m_config.FetchAndActivateAsync()));  // same file again: no change
}

// Text counts as a whole number if its value is whole, so "3.0" gives 3, and surrounding spaces
// are ignored. "4x" gives 0, and so does the number 2.5, which is not cut to 2.
TEST_F(RemoteConfigTest, TypedGettersParseTextAndFallBackToZero) {
    WriteFile(R"({"b1": "yes", "b2": "0", "b3": "maybe", "b4": "TRUE", "l1": "3.0", "l2": " 42 ", "l3": "4x", "l4": 2.5,
                  "d1": "1e3", "d2": "x", "d3": 7})");
    Done(m_config.FetchAndActivateAsync());
    EXPECT_TRUE(m_config.GetBool("b1"));
    EXPECT_FALSE(m_config.GetBool("b2"));
    EXPECT_FALSE(m_config.GetBool("b3"));
    EXPECT_TRUE(m_config.GetBool("b4"));
    EXPECT_EQ(m_config.GetLong("l1"), 3);
    EXPECT_EQ(m_config.GetLong("l2"), 42);
    EXPECT_EQ(m_config.GetLong("l3"), 0);
    EXPECT_EQ(m_config.GetLong("l4"), 0);
    EXPECT_EQ(m_config.GetDouble("d1"), 1000.0);
    EXPECT_EQ(m_config.GetDouble("d2"), 0.0);
    EXPECT_EQ(m_config.GetDouble("d3"), 7.0);
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheActiveValues) {
    WriteFile(R"({"retries": 9})");
    Done(m_config.FetchAndActivateAsync());
    // The first text is cut off; the other two are valid JSON but not an object at the top level.
    for (const char* bad : {"{\"retries\": ", "[1, 2]", "\"text\""}) {
        WriteFile(bad);
        EXPECT_EQ(FailureKind(m_config.FetchAndActivateAsync()), ErrorKind::MalformedData) << bad;
        EXPECT_EQ(m_config.GetLong("retries"), 9) << bad;
    }
    m_config.SetNetworkEnabled(false);
    // The last malformed file is still in place, so NetworkError in place of MalformedData shows
    // that the network switch decides first.
    EXPECT_EQ(FailureKind(m_config.FetchAndActivateAsync()), ErrorKind::NetworkError);
    EXPECT_EQ(m_config.GetLong("retries"), 9);
}

TEST_F(RemoteConfigTest, AnExplicitFileAndScalarDefaultsOnly) {
    auto other = m_folder.Path() / "elsewhere.json";
    std::ofstream(other) << R"({"k": "v"})";
    // The explicit path wins over folder and name. No "remote_config.json" is written here, so "v"
    // can only come from the other file.
    LocalRemoteConfig config(LocalRemoteConfig::Settings{m_folder.Path(), "remote_config.json", other});
    EXPECT_TRUE(Done(config.FetchAndActivateAsync()));
    EXPECT_EQ(config.GetString("k"), "v");
    EXPECT_THROW(config.SetDefaults({{"list", Array{1}}}), CloudException);
}
