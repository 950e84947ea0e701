/*
 * Drives the JSON Lines sinks for analytics, crash reports and install attribution, and the file
 * class beneath them. Most tests make a temporary folder, write through a sink, then read the file
 * back as parsed records and compare fields. Sinks built without a file write under the current
 * data folder, so DataFolder is declared first and outlives them. Records are appended in call
 * order, which is why the tests can address them by index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include "DeviceTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Device/InstallAttribution.h"
#include "Platform/Device/JsonLinesFile.h"

using namespace Platform;
using nlohmann::json;

namespace {

std::vector<json> ParseLines(const JsonLinesFile& file) {
    std::vector<json> out;
    for (const auto& line : file.ReadLines()) {
        // With exceptions turned off, a malformed line comes back as a discarded value instead of
        // throwing. The check below is non-fatal and the value is still stored, so counts and
        // indexes keep matching the file.
        json j = json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << line;
        out.push_back(j);
    }
    return out;
}

}  // namespace

TEST(Analytics, EventsAreJsonLinesWithTypedParameters) {
    DeviceTest::DataFolder data;
    JsonLinesAnalytics analytics;
    analytics.LogEvent("push_start");
    analytics.LogEvent("open_work_detail_dialog", {{"id", std::string("")}});
    // The explicit int64_t and std::string settle each parameter's type at the call, which the
    // type checks below depend on.
    analytics.LogEvent("mission_clear", {{"id", std::string("w12")}, {"mission", int64_t{3}}, {"seconds", 12.5}});

    EXPECT_EQ(analytics.File().Path(), data.Path() / "analytics.jsonl");
    auto lines = ParseLines(analytics.File());
    // An ASSERT rather than an EXPECT, because indexing a shorter vector below would be undefined
    // behaviour.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "push_start");
    EXPECT_TRUE(lines[0]["params"].is_object());
    EXPECT_TRUE(lines[0]["params"].empty());
    // An empty value is still a parameter.
    EXPECT_EQ(lines[1]["params"], json({{"id", ""}}));
    EXPECT_EQ(lines[2]["params"]["id"], "w12");
    // Needed beside the comparison with 3: nlohmann compares numbers by value across types, so a
    // stored 3.0 would pass that one.
    EXPECT_TRUE(lines[2]["params"]["mission"].is_number_integer());
    EXPECT_EQ(lines[2]["params"]["mission"], 3);
    EXPECT_DOUBLE_EQ(lines[2]["params"]["seconds"].get<double>(), 12.5);
    for (const auto& l : lines) {
        std::string t = l["time"];
        // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
        EXPECT_EQ(t.size(), 24u) << t;  // 2024-05-01T12:00:00.123Z
        EXPECT_EQ(t.back(), 'Z');
    }
}

TEST(Analytics, BadUtf8InAValueDoesNotCostTheEvent) {
    DeviceTest::DataFolder data;
    JsonLinesAnalytics analytics;
    // The bytes ff and fe cannot occur in UTF-8, and nlohmann's dump throws on them in its default
    // strict mode. The test requires one parsable line with the event name and leaves open what
    // the value turns into.
    analytics.LogEvent("select_player", {{"id", std::string("ab\xff\xfe")}});
    auto lines = ParseLines(analytics.File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "select_player");
}

TEST(Analytics, LinesFromManyThreadsNeverInterleave) {
    DeviceTest::DataFolder data;
    JsonLinesAnalytics analytics;
    const std::string payload(3000, 'x');  // past a pipe buffer's atomic size
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while threads are starting. The rest
        // is captured by reference, which holds because every thread is joined before those locals
        // go away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) analytics.LogEvent("e", {{"t", int64_t{t}}, {"i", int64_t{i}}, {"p", payload}});
        });
    }
    for (auto& th : threads) th.join();
    auto lines = ParseLines(analytics.File());
    // Four threads of 50 events each give 200 lines; a torn or merged line would change the count,
    // fail to parse or alter a payload.
    ASSERT_EQ(lines.size(), 200u);
    for (const auto& l : lines) EXPECT_EQ(l["params"]["p"], payload);
}

TEST(Analytics, TheAppsServiceWritesIntoTheDataFolder) {
    DeviceTest::DataFolder data;
    Engine engine;
    Analytics::Set(std::make_shared<JsonLinesAnalytics>());  // as the program's engine has it
    Analytics::Get().LogEvent("open_faq");
    // Opens the expected path on its own instead of asking the sink, so the test also proves where
    // the installed service writes.
    auto lines = JsonLinesFile::At(data.Path() / "analytics.jsonl").ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"open_faq\""), std::string::npos);
}

TEST(Analytics, UnwritableFileWarnsAndGoesOn) {
    DeviceTest::TempFolder temp;
    // Opening a directory for writing fails whatever the user's rights, whereas permission bits
    // would not stop a test run as root.
    std::filesystem::create_directories(temp.Path() / "analytics.jsonl");  // a folder where the file should be
    DeviceTest::LogCapture log;
    JsonLinesAnalytics analytics(JsonLinesFile::At(temp.Path() / "analytics.jsonl"));
    analytics.LogEvent("login");
    // One failed event gives exactly one warning naming the file, and LogEvent has returned
    // normally to get here.
    EXPECT_EQ(log.Count(LogType::Warning, "analytics.jsonl"), 1);
}

TEST(CrashReporter, KeysUserAndBreadcrumbsTravelWithAReport) {
    DeviceTest::DataFolder data;
    JsonLinesCrashReporter reporter;
    reporter.SetCustomKey("current_scene_name", "TitleScene");
    reporter.SetCustomKey("work_id", "w1");
    // Setting a key again appends another key line but replaces the value held for reports, so the
    // file shows w1 and then w2 while the report carries only w2.
    reporter.SetCustomKey("work_id", "w2");
    reporter.SetUserId("user-42");
    reporter.Log("tapped start");
    reporter.RecordException("ErrorHandlingManagerException: boom\nat Trace()");

    EXPECT_EQ(reporter.File().Path(), data.Path() / "crash-report.jsonl");
    auto lines = ParseLines(reporter.File());
    // Six calls, six lines: three keys, the user, the breadcrumb and the exception. Context is
    // written as it arrives as well as being repeated inside the report.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["kind"], "key");
    EXPECT_EQ(lines[0]["key"], "current_scene_name");
    EXPECT_EQ(lines[0]["value"], "TitleScene");
    EXPECT_EQ(lines[3]["kind"], "user");
    EXPECT_EQ(lines[3]["id"], "user-42");
    EXPECT_EQ(lines[4]["kind"], "log");
    const json& report = lines[5];
    EXPECT_EQ(report["kind"], "exception");
    // The message contains a line break. JSON escapes it, so the record still takes one line in
    // the file and parses back unchanged.
    EXPECT_EQ(report["message"], "ErrorHandlingManagerException: boom\nat Trace()");
    EXPECT_EQ(report["keys"], json({{"current_scene_name", "TitleScene"}, {"work_id", "w2"}}));
    EXPECT_EQ(report["userId"], "user-42");
    EXPECT_EQ(report["log"], json::array({"tapped start"}));
}

TEST(CrashReporter, ReportWithoutUserHasNullUserAndKeepsOnlyRecentBreadcrumbs) {
    DeviceTest::DataFolder data;
    JsonLinesCrashReporter reporter;
    // Ten more than the limit, so exactly the ten oldest must drop out. With a limit of 20, for
    // example, steps 0 to 29 are logged and 10 to 29 remain.
    const int total = static_cast<int>(JsonLinesCrashReporter::kBreadcrumbs) + 10;
    for (int i = 0; i < total; ++i) reporter.Log("step " + std::to_string(i));
    reporter.RecordException("late failure");
    // Breadcrumbs write lines of their own, so the report is the last record. auto copies it
    // before the temporary vector is destroyed.
    auto report = ParseLines(reporter.File()).back();
    EXPECT_TRUE(report["userId"].is_null());
    ASSERT_EQ(report["log"].size(), JsonLinesCrashReporter::kBreadcrumbs);
    EXPECT_EQ(report["log"].front(), "step 10");
    EXPECT_EQ(report["log"].back(), "step " + std::to_string(total - 1));
}

// With collection off nothing reaches the file, yet the context is kept for the reports once it is on.
TEST(CrashReporter, WithCollectionOffNothingIsWrittenAndTheContextWaits) {
    DeviceTest::DataFolder data;
    JsonLinesCrashReporter reporter;
    EXPECT_TRUE(reporter.IsCollectionEnabled()) << "on until switched off";
    reporter.SetCollectionEnabled(false);
    reporter.SetCustomKey("work_id", "w1");
    reporter.SetUserId("user-7");
    reporter.Log("tapped start");
    reporter.RecordException("early failure");
    EXPECT_TRUE(ParseLines(reporter.File()).empty());

    reporter.SetCollectionEnabled(true);
    reporter.RecordException("later failure");
    const auto lines = ParseLines(reporter.File());
    // Switching collection on replays nothing: the key, user and breadcrumb lines and the early
    // exception stay unwritten. The context appears only inside the new report.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["message"], "later failure");
    EXPECT_EQ(lines[0]["keys"], json({{"work_id", "w1"}}));
    EXPECT_EQ(lines[0]["userId"], "user-7");
    EXPECT_EQ(lines[0]["log"], json::array({"tapped start"}));
}

TEST(InstallAttribution, AcceptsOnlyWellFormedSettings) {
    struct Case {
        const char* key;
        const char* appId;
        bool ok;
    };
    // The accepted key has 22 letters and digits and its app id is all digits. Each other case
    // breaks one of these rules, with lengths 21 and 23 fixing the limit from both sides.
    for (const Case& c : {
             Case{"abcdefghijKLMNOPQR1234", "1234567890", true},
             Case{"", "1234567890", false},
             Case{"abcdefghijKLMNOPQR123", "1234567890", false},     // 21 characters
             Case{"abcdefghijKLMNOPQR12345", "1234567890", false},   // 23
             Case{"abcdefghij-LMNOPQR1234", "1234567890", false},    // not alphanumeric
             Case{"abcdefghijKLMNOPQR1234", "", false},
             Case{"abcdefghijKLMNOPQR1234", "id123", false},
         }) {
        // A new capture for each case keeps the warning count from adding up across the loop.
        DeviceTest::LogCapture log;
        InstallAttribution attribution(JsonLinesFile::At("/nonexistent/never-written.jsonl"));
        EXPECT_EQ(attribution.Init(c.key, c.appId), c.ok) << c.key << " " << c.appId;
        EXPECT_EQ(attribution.IsInitialized(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(attribution.Start());
            // The count covers Init and the refused Start together, so only one of them may warn.
            EXPECT_EQ(log.Count(LogType::Warning, "attribution"), 1);
            // Searching for an empty string succeeds at position 0, so the empty key has to skip
            // the check below.
            if (*c.key) {
                EXPECT_EQ(log.All().find(c.key), std::string::npos) << "the key reached the log";
            }
        }
    }
}

TEST(InstallAttribution, RecordsStartedOnceWithoutTheKey) {
    DeviceTest::DataFolder data;
    const std::string key = "SecretKey0123456789abc";
    InstallAttribution attribution;
    ASSERT_TRUE(attribution.Init(key, "1500000001"));
    EXPECT_TRUE(attribution.Start());
    // A repeated Start still reports success but must not add a second record, as the line count
    // below confirms.
    EXPECT_TRUE(attribution.Start());
    EXPECT_TRUE(attribution.IsStarted());
    // The raw text is searched rather than parsed fields, so the key would be found wherever it
    // was written.
    std::string text = DeviceTest::ReadFile(data.Path() / "attribution.jsonl");
    EXPECT_EQ(text.find(key), std::string::npos);
    auto lines = ParseLines(JsonLinesFile::At(data.Path() / "attribution.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "started");
    EXPECT_EQ(lines[0]["app_id"], "1500000001");
}

TEST(JsonLinesFile, ARecordAfterATornLastLineStartsOnALineOfItsOwn) {
    DeviceTest::TempFolder temp;
    auto file = JsonLinesFile::At(temp.Path() / "crash.jsonl");
    ASSERT_TRUE(file.Append(R"({"a":1})"));
    // The temporary stream closes at the end of the statement, so the fragment is on disk, without
    // a line break, before the next Append.
    std::ofstream(file.Path(), std::ios::binary | std::ios::app) << R"({"b":)";  // a write cut by a crash
    ASSERT_TRUE(file.Append(R"({"c":3})"));
    ASSERT_TRUE(file.Append(R"({"d":4})"));
    // The fragment stays as a line of its own and ReadLines returns it unparsed. Without a break
    // put before the third record, that record would be joined to the fragment and lost to a
    // parser.
    EXPECT_EQ(file.ReadLines(), (std::vector<std::string>{R"({"a":1})", R"({"b":)", R"({"c":3})", R"({"d":4})"}));
}

TEST(JsonLinesFile, FilesAndFoldersItMakesAreTheOwnersOnly) {
    DeviceTest::TempFolder temp;
    auto file = JsonLinesFile::At(temp.Path() / "logs" / "analytics.jsonl");
    // The logs folder does not exist yet, so this one call has to create both the folder and the
    // file.
    ASSERT_TRUE(file.Append(R"({"a":1})"));
    using std::filesystem::perms;
    // The comparison is exact: 0600 for the file and 0700 for the folder, with no bits for group
    // or others.
    EXPECT_EQ(std::filesystem::status(file.Path()).permissions() & perms::all, perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(temp.Path() / "logs").permissions() & perms::all, perms::owner_all);
}
