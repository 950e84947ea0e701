/*
 * Checks a shared table of logger slots that are null after Initialize, and that logging through a
 * null slot stays silent. Tags and slots share one order, so an index means the same area in both.
 * The slots are static, which is why the test that fills two of them calls Initialize again before
 * it ends.
 */
#include "Base/Scripts/System/Loggers/Loggers.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLoggerExt.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"

namespace MyProject {
namespace {

TEST(Loggers, AfterStartUpEverySlotIsNoneAndLoggingThroughItIsSilent) {
    Platform::Engine engine;
    Loggers::Initialize();
    std::vector<std::string> heard;
    // The callback writes to the local list by reference, so it has to be unsubscribed before that
    // list goes away.
    const uint64_t id = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType) { heard.push_back(m); });
    size_t count = 0;
    for (const auto& logger : Loggers::All()) {
        EXPECT_EQ(logger, nullptr);
        Sorvel::IDebugLoggerExt::Log(std::shared_ptr<Sorvel::IDebugLogger>(logger), "消えるはず");
        Sorvel::IDebugLoggerExt::LogErrorFormat(std::shared_ptr<Sorvel::IDebugLogger>(logger), "{0}", 1);
        ++count;
    }
    Platform::Log::Unsubscribe(id);
    // Guards against an empty loop, which would make the silence check pass without logging
    // anything.
    EXPECT_EQ(count, Loggers::kCount);
    EXPECT_TRUE(heard.empty());
}

TEST(Loggers, AllReadsTheCurrentSlotsInTableOrderEachTime) {
    Platform::Engine engine;
    auto tagged = std::make_shared<Sorvel::TaggedDebugLogger>("x");
    Loggers::SaveData() = tagged;
    Loggers::Analytics() = tagged;
    // The second round shows that All can be walked again with the same result.
    for (int round = 0; round < 2; ++round) {
        std::vector<bool> present;
        for (const auto& logger : Loggers::All()) present.push_back(logger != nullptr);
        // SaveData sits at index 1 and Analytics at index 11, the last of twelve.
        const std::vector<bool> expected = {false, true, false, false, false, false, false, false, false, false, false, true};
        EXPECT_EQ(present, expected);
    }
    Loggers::Initialize();
    for (const auto& logger : Loggers::All()) EXPECT_EQ(logger, nullptr);
}

TEST(Loggers, TagsNameTheAreasWithFullWidthParentheses) {
    const auto& tags = Loggers::Tags();
    // Index 1 is the slot that SaveData filled in the test above.
    EXPECT_EQ(tags[1], "セーブデータ");
    EXPECT_EQ(tags[6], "アセットバンドル（StreamingAssets）");
    EXPECT_EQ(tags[7], "アセットバンドル（Play Asset Delivery）");
    EXPECT_EQ(tags[11], "Analytics");
}

}  // namespace
}  // namespace MyProject
