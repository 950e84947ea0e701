/*
 * Checks how AppRemoteConfig fetches its values, keeps them in static fields, announces the
 * minimum version and decides whether the news is shown. A test writes a config file into a
 * temporary folder, runs the fetch to its end, then reads the static fields and the captured
 * signals. The news tests skip the fetch and set the item directly as JSON. Because the fields,
 * the log and the message broker are shared by the process, the fixture clears or unsubscribes
 * them around each test.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Base/Scripts/UserData/AppRemoteConfig/GetMinimumAppVersionSignal.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/LocalRemoteConfig.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Device/UrlOpener.h"

using namespace MyProject;
using UserDataTest::Done;

namespace {

// Keeps the messages of recorded exceptions and ignores the other calls, so a test can count the
// reports.
class CapturingCrashReporter final : public Platform::ICrashReporter {
public:
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Log(const std::string&) override {}
    void RecordException(const std::string& message) override { reports.push_back(message); }
    std::vector<std::string> reports;
};

// Builds a time point from a local date and time. The tm fields count years from 1900 and months
// from 0, so May 2024 becomes 124 and 4.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour = 0, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class AppRemoteConfigTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    UserDataTest::TempFolder folder;
    std::shared_ptr<CapturingCrashReporter> crashes = std::make_shared<CapturingCrashReporter>();
    std::vector<std::string> signals;
    std::vector<std::string> warnings;
    std::shared_ptr<Sorvel::IDisposable> subscription;
    uint64_t logListener = 0;

    void SetUp() override {
        Platform::Log::SetEcho(false);
        // Static values outlive a test, so they are cleared here as well as in TearDown. A test
        // that expects no value relies on it.
        AppRemoteConfig::MinimumAppVersion.reset();
        AppRemoteConfig::AppNews.reset();
        Platform::CrashReporter::Set(crashes);
        // The callbacks here and below capture the fixture, so TearDown must end both
        // subscriptions before it is destroyed.
        subscription = Sorvel::MessageBroker::Add<GetMinimumAppVersionSignal>(
            [this](const GetMinimumAppVersionSignal& s) { signals.push_back(s.MinimumAppVersion); });
        logListener = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Warning) warnings.push_back(m);
        });
    }
    void TearDown() override {
        Platform::Log::Unsubscribe(logListener);
        subscription->Dispose();
        AppRemoteConfig::MinimumAppVersion.reset();
        AppRemoteConfig::AppNews.reset();
        Platform::Log::SetEcho(true);
    }

    // The stream is a temporary, so the file is written and closed at the end of that statement,
    // before the config object that reads it is created.
    Platform::Cloud::LocalRemoteConfig ConfigWith(const std::string& fileText) {
        std::ofstream(folder.Path() / "remote_config.json") << fileText;
        Platform::Cloud::LocalRemoteConfig::Settings settings;
        settings.dataFolder = folder.Path();
        return Platform::Cloud::LocalRemoteConfig(settings);
    }
    // The dates are pasted into the JSON unescaped, so they must not contain quotes or
    // backslashes. The other fields keep their defaults.
    static void SetNews(const std::string& date, const std::string& until) {
        AppRemoteConfig::SetAppNews(R"({"Id":"n1","Date":")" + date + R"(","Until":")" + until + R"("})");
    }
};

TEST_F(AppRemoteConfigTest, TheFetchStoresAndSignalsTheVersionAndDecodesTheNews) {
    auto config = ConfigWith(R"({"minimum_app_version":"1.4.0","app_news":{"Id":"n7","Date":"2024.05.01","Until":"2024.05.03",)"
                             R"("Title":"t","Description":"d","URL":"https://example.invalid/n7"}})");
    Done(AppRemoteConfig::FetchRemoteConfigAsync(config));

    // An optional is compared with an optional here, so a stored empty text and no value at all
    // remain different results. The empty version test depends on that.
    EXPECT_EQ(AppRemoteConfig::MinimumAppVersion, std::optional<std::string>("1.4.0"));
    EXPECT_EQ(signals, std::vector<std::string>{"1.4.0"});
    ASSERT_TRUE(AppRemoteConfig::AppNews.has_value());
    const AppNews& news = *AppRemoteConfig::AppNews;
    EXPECT_EQ(news.Id, "n7");
    EXPECT_EQ(news.Date, "2024.05.01");
    EXPECT_EQ(news.Until, "2024.05.03");
    EXPECT_EQ(news.Title, "t");
    EXPECT_EQ(news.Description, "d");
    EXPECT_EQ(news.URL, "https://example.invalid/n7");
    EXPECT_FALSE(news.IsImportant) << "a missing key keeps its default";
}

TEST_F(AppRemoteConfigTest, AnEmptyVersionIsStoredAndSignalledAsItIs) {
    auto config = ConfigWith(R"({"minimum_app_version":""})");
    Done(AppRemoteConfig::FetchRemoteConfigAsync(config));
    EXPECT_EQ(AppRemoteConfig::MinimumAppVersion, std::optional<std::string>(""));
    EXPECT_EQ(signals, std::vector<std::string>{""});
    EXPECT_FALSE(AppRemoteConfig::AppNews.has_value()) << "no news key, nothing stored";
}

TEST_F(AppRemoteConfigTest, AFailedFetchStoresNothingAndSignalsNothing) {
    AppRemoteConfig::MinimumAppVersion = "0.9";
    auto config = ConfigWith("{ not json");
    // Unreadable config does not throw out of the fetch: it returns normally and leaves the
    // earlier version 0.9 in place.
    Done(AppRemoteConfig::FetchRemoteConfigAsync(config));
    EXPECT_EQ(AppRemoteConfig::MinimumAppVersion, std::optional<std::string>("0.9"));
    EXPECT_TRUE(signals.empty());
    EXPECT_FALSE(AppRemoteConfig::AppNews.has_value());
}

TEST_F(AppRemoteConfigTest, MalformedNewsFailsTheFetchAfterTheVersionAndKeepsTheOldItem) {
    SetNews("2024.01.01", "2024.01.02");
    auto config = ConfigWith(R"({"minimum_app_version":"2.0","app_news":"not an object"})");
    // Unlike an unreadable file, a news value of the wrong kind makes the fetch throw. The version
    // is handled before the news, so 2.0 is already stored and signalled by then.
    EXPECT_ANY_THROW(Done(AppRemoteConfig::FetchRemoteConfigAsync(config)));
    EXPECT_EQ(AppRemoteConfig::MinimumAppVersion, std::optional<std::string>("2.0"));
    EXPECT_EQ(signals, std::vector<std::string>{"2.0"});
    ASSERT_TRUE(AppRemoteConfig::AppNews.has_value());
    // The old item is replaced only after a successful decode, so the failure leaves it as it was.
    EXPECT_EQ(AppRemoteConfig::AppNews->Date, "2024.01.01");
}

TEST_F(AppRemoteConfigTest, NewsIsShownFromItsFirstDayUpToTheStartOfItsEndDay) {
    EXPECT_FALSE(AppRemoteConfig::HasNews(LocalTime(2024, 5, 2))) << "no item";
    SetNews("2024.05.01", "2024.05.03");
    // The period runs from 00:00 on Date to 00:00 on Until, both included. For 05.01 to 05.03,
    // midnight on 05.03 is shown and one minute later is not.
    struct Case {
        std::chrono::system_clock::time_point now;
        bool shown;
    } cases[] = {
        {LocalTime(2024, 4, 30, 23, 59), false},
        {LocalTime(2024, 5, 1), true},
        {LocalTime(2024, 5, 2, 23, 59), true},
        {LocalTime(2024, 5, 3), true},  // the very start of the end day still counts
        {LocalTime(2024, 5, 3, 0, 1), false},
        {LocalTime(2024, 5, 3, 12), false},
    };
    for (const Case& c : cases) EXPECT_EQ(AppRemoteConfig::HasNews(c.now), c.shown);
    // Neither a time outside the period nor having no item counts as an error, so nothing is
    // reported.
    EXPECT_TRUE(crashes->reports.empty());
}

TEST_F(AppRemoteConfigTest, ADateOutsideTheExactFormatHidesTheNewsAndIsReportedOnEveryCall) {
    // One bad date of the pair is enough. The cases are wrong separators, a month and day without
    // leading zeros, a day that does not exist, and an empty text.
    for (const auto& [date, until] : std::vector<std::pair<std::string, std::string>>{
             {"2024-05-01", "2024.05.03"}, {"2024.05.01", "2024.5.3"}, {"2024.02.30", "2024.05.03"}, {"", "2024.05.03"}}) {
        SCOPED_TRACE(date + " / " + until);
        // Both lists are emptied for each pair, so the counts below belong to that pair alone.
        crashes->reports.clear();
        warnings.clear();
        SetNews(date, until);
        // 2 May lies inside the period these dates would describe, so the refusal comes from the
        // format and not from the time.
        EXPECT_FALSE(AppRemoteConfig::HasNews(LocalTime(2024, 5, 2)));
        EXPECT_FALSE(AppRemoteConfig::HasNews(LocalTime(2024, 5, 2)));
        // Two calls give two reports and two warnings: a failure is not remembered or silenced
        // after the first.
        EXPECT_EQ(crashes->reports.size(), 2u);
        EXPECT_EQ(warnings.size(), 2u);
    }
}

TEST_F(AppRemoteConfigTest, AnImportantItemDecodesAndOpensItsPage) {
    AppRemoteConfig::SetAppNews(R"({"Id":"x","IsImportant":true,"URL":"https://example.invalid/x"})");
    ASSERT_TRUE(AppRemoteConfig::AppNews.has_value());
    EXPECT_TRUE(AppRemoteConfig::AppNews->IsImportant);
    std::vector<std::string> opened;
    // Replaces the real opener, so the address is recorded and no browser starts. It returns true
    // for success, and OpenUrl is expected to return true as well.
    Platform::UrlOpener::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(AppRemoteConfig::AppNews->OpenUrl());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/x"});
}

}  // namespace
