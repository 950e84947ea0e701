/*
 * Pins down how the logging helpers behave in a build where debug logging is switched off.
 * Factories must return null and the logging calls must accept null or a real logger without
 * writing to it. The remaining tests use objects built directly: tag formats, stopwatch events and
 * the chaining calls, which still work and report through static hooks.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogMethodChainingExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DefaultDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLoggerExt.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/NullDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StartEndLogger.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StartEndLoggerExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StopwatchScope.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel;

namespace {

// Records what reaches it, to show that nothing does in this build.
class RecordingLogger final : public DebugLoggerBase {
public:
    // All three levels go to one list and the context is dropped, since the test only asks whether
    // anything arrived.
    void Log(std::string_view m, const Platform::Object*) override { lines.emplace_back(m); }
    void LogWarning(std::string_view m, const Platform::Object*) override { lines.emplace_back(m); }
    void LogError(std::string_view m, const Platform::Object*) override { lines.emplace_back(m); }
    std::vector<std::string> lines;
};

}  // namespace

TEST(DebugLoggers, FactoriesGiveNoLoggerInThisBuild) {
    // Stops here if logging is enabled, because the null results expected below hold only when it
    // is off.
    ASSERT_FALSE(kDebugLogEnabled);
    EXPECT_EQ(TaggedDebugLogger::Create("SaveData"), nullptr);
    EXPECT_EQ(TaggedDebugLogger::Create("SaveData", "<{0}> {1}"), nullptr);
    EXPECT_EQ(DefaultDebugLogger::Instance(), nullptr);
    EXPECT_EQ(NullDebugLogger::Instance(), nullptr);
    EXPECT_EQ(StartEndLogger::Start(nullptr, "load"), nullptr);
    EXPECT_EQ(StopwatchScope::StartNew("load"), nullptr);
}

TEST(DebugLoggers, LoggingCallsReachNoLoggerAndAcceptNull) {
    auto recording = std::make_shared<RecordingLogger>();
    const std::shared_ptr<IDebugLogger> logger = recording;
    const std::shared_ptr<IDebugLogger> none;
    const Platform::Object* context = nullptr;
    // Each call runs once with a real logger and once with null; the null round passes by not
    // failing.
    for (const auto& target : {logger, none}) {
        IDebugLoggerExt::Log(target, std::string("「") + "player.json" + "」削除");
        IDebugLoggerExt::LogWarning(target, 3);
        IDebugLoggerExt::LogError(target, "e");
        IDebugLoggerExt::LogFormat(target, "{0}/{1}", 1, 2);
        IDebugLoggerExt::LogErrorFormat(target, context, "{0}", "x");
        IDebugLoggerExt::LogIf(true, target, "if");
        IDebugLoggerExt::LogWarningFormatIf(true, target, "{0}", 1);
    }
    EXPECT_TRUE(recording->lines.empty());
    // Nothing is asserted on these calls. They show that both forms of End accept whatever Start
    // returned, even one after the other on the same value.
    auto end = StartEndLogger::Start(logger, "load");
    StartEndLoggerExtensionMethods::End(end);
    StartEndLoggerExtensionMethods::End(end, "done");
}

TEST(DebugLoggers, SetIsEnableSwitchesEveryLoggerAndSkipsNullOnes) {
    auto a = std::make_shared<RecordingLogger>();
    auto b = std::make_shared<RecordingLogger>();
    EXPECT_TRUE(a->IsEnable());
    // The null sits between the two loggers, so b being switched off proves that the loop goes on
    // past it.
    const std::vector<std::shared_ptr<IDebugLogger>> loggers = {a, nullptr, b};
    IDebugLoggerExtensionMethods::SetIsEnable(loggers, false);
    EXPECT_FALSE(a->IsEnable());
    EXPECT_FALSE(b->IsEnable());
}

TEST(TaggedDebugLogger, FormatFallsBackToTheCurrentDefault) {
    Platform::Engine engine;
    const TaggedDebugLogger plain("Asset");
    const TaggedDebugLogger own("Asset", "{0}: {1}");
    EXPECT_EQ(plain.Tag(), "Asset");
    EXPECT_TRUE(plain.IsEnable());
    EXPECT_EQ(plain.Format(), "[{0}] {1}");
    // The logger without a format of its own looks the default up at each call, so it follows a
    // change made after it was built. The one with its own format does not.
    TaggedDebugLogger::SetDefaultFormat("({0}) {1}");
    EXPECT_EQ(plain.Format(), "({0}) {1}");
    EXPECT_EQ(own.Format(), "{0}: {1}");
}

TEST(StopwatchScope, ReportsStartAndOneCompletion) {
    Platform::Engine engine;
    std::vector<std::string> events;
    StopwatchScope::OnStart() = [&](const std::string& name) { events.push_back("start " + name); };
    StopwatchScope::OnComplete() = [&](const std::string& name, StopwatchScope::Elapsed elapsed) {
        // A negative elapsed time would add a question mark and so break the comparison of events
        // below.
        events.push_back("end " + name + (elapsed.count() >= 0 ? "" : "?"));
    };
    {
        StopwatchScope scope("load");
        scope.Dispose();
        // Neither this second call nor the destructor that follows may report another end.
        scope.Dispose();
    }
    { StopwatchScope open("open"); }
    // The second scope is never disposed by hand, so its end event comes from the destructor.
    EXPECT_EQ(events, (std::vector<std::string>{"start load", "end load", "start open", "end open"}));
}

TEST(DebugLogChaining, ReturnsTheValueWithOrWithoutASink) {
    namespace Chain = DebugLogMethodChainingExtensionMethods;
    Platform::Engine engine;
    // No handler has been set in this test yet, so this covers the plain pass-through.
    EXPECT_EQ(Chain::DebugLog(41) + 1, 42);
    std::vector<int> seen;
    // The value arrives as a pointer to const int inside the any. The cast must name exactly that
    // type, or it throws bad_any_cast.
    Chain::OnLogWarning() = [&](const std::any& value) { seen.push_back(*std::any_cast<const int*>(value)); };
    const int kept = 5;
    const int& same = Chain::DebugLogWarning(kept);
    EXPECT_EQ(&same, &kept) << "an lvalue comes back as the same object";
    // The selector changes only what is reported: the handler sees 50 while the caller still gets
    // 5.
    EXPECT_EQ(Chain::DebugLogWarning(kept, [](int x) { return x * 10; }), 5);
    EXPECT_EQ(seen, (std::vector<int>{5, 50}));

    EXPECT_EQ(Chain::DebugLogError(std::string("moved")), "moved");
    // An empty selector is refused with an argument exception, not ignored and not left to fail as
    // bad_function_call.
    const std::function<int(int)> noSelector;
    EXPECT_THROW(Chain::DebugLog(1, noSelector), Platform::ArgumentNullException);
}
