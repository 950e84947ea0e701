#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/System/AgingTest/NewInstallationChecker.h"
#include "Platform/Core/Engine.h"

namespace MyProject {
namespace {

struct FolderData {
    int id = 1;
};

TEST(WorkAgingTest, IsOffSoNothingTakesPartAndNoActionRuns) {
    static_assert(!WorkAgingTest::IsEnable);
    EXPECT_FALSE(WorkAgingTest::CanAging(FolderData{}));
    EXPECT_FALSE(WorkAgingTest::CanAging(std::string("W-01")));
    int runs = 0;
    WorkAgingTest::RunIfEnable(nullptr, std::function<void()>([&] { ++runs; }));
    WorkAgingTest::RunIfEnable(nullptr, std::function<Platform::Task<>()>([&]() -> Platform::Task<> {
        ++runs;
        co_return;
    }));
    WorkAgingTest::Start(WorkAgingTest::WORK_TAG, true, false);
    WorkAgingTest::Stop();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(WorkAgingTest::COMPREHENSION_TEST_TAG, "COMPREHENSION_TEST");
}

TEST(NewInstallationChecker, CompletesAtOnce) {
    Platform::Engine engine;
    static_assert(!NewInstallationChecker::IsEnable);
    Platform::Task<> check = NewInstallationChecker::CheckAsync(nullptr);
    EXPECT_TRUE(check.IsCompleted());
    EXPECT_NO_THROW(check.GetResult());
}

}  // namespace
}  // namespace MyProject
