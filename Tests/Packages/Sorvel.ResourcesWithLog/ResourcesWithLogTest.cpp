/*
 * Checks a loader that reports what it can't load: a found object comes back without a report,
 * while a missing path or an object of another type gives null and goes to the replaceable hook
 * OnFailureLoad. The fixture points the resource root at the test assets and gathers error log
 * lines, so a test can tell a report from silence. Tests that replace or clear the hook do so
 * before they load.
 */
#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>
#include <gtest/gtest.h>
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

using Sorvel::ResourcesWithLog;

namespace {

std::filesystem::path FixtureResources() {
    // Three steps up from this source file lead from its own folder through Packages to Tests, so
    // the path doesn't depend on the working directory.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Fixtures" / "AssetLoader" / "Resources";
}

// Points resources at the fixtures and records error lines; the hook is the test engine's.
class ResourcesWithLogTest : public ::testing::Test {
protected:
    ResourcesWithLogTest() : m_root(Platform::Resources::Root()) {
        Platform::Resources::SetRoot(FixtureResources().string());
        m_subscription = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error) errors.push_back(message);
        });
    }
    // The callback holds this, so it is unsubscribed before the error list is destroyed.
    ~ResourcesWithLogTest() override {
        Platform::Log::Unsubscribe(m_subscription);
        Platform::Resources::SetRoot(m_root);
    }

    Platform::Engine engine;
    std::vector<std::string> errors;

private:
    std::string m_root;
    uint64_t m_subscription = 0;
};

}  // namespace

TEST_F(ResourcesWithLogTest, AFoundObjectIsReturnedWithoutReport) {
    auto text = ResourcesWithLog::Load<Platform::TextAsset>("AssetLoader/hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello\n");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesWithLogTest, TheDefaultHookWritesOneErrorLineNamingPathAndType) {
    EXPECT_EQ(ResourcesWithLog::Load<Platform::TextAsset>("AssetLoader/none"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match there alone, which makes this a starts-with
    // test.
    EXPECT_EQ(errors[0].rfind("AssetLoader/none に紐づく TextAsset ", 0), 0u) << errors[0];
}

TEST_F(ResourcesWithLogTest, AnObjectOfAnotherTypeIsNothingAndTheHookHearsTheRequestedType) {
    std::vector<std::pair<std::string, std::type_index>> calls;
    ResourcesWithLog::OnFailureLoad = [&](const std::string& path, std::type_index type) { calls.emplace_back(path, type); };
    EXPECT_EQ(ResourcesWithLog::Load<Platform::TextAsset>("AssetLoader/apple"), nullptr) << "a picture is not a text";
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "AssetLoader/apple");
    EXPECT_EQ(calls[0].second, std::type_index(typeid(Platform::TextAsset)));
    // The same path loads as a sprite, so the null above came from the type and not from a missing
    // file.
    EXPECT_TRUE(ResourcesWithLog::Load<Platform::Sprite>("AssetLoader/apple"));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(errors.empty()) << "a replaced hook writes nothing of its own";
}

TEST_F(ResourcesWithLogTest, WithTheHookClearedAMissingPathIsSilent) {
    ResourcesWithLog::OnFailureLoad = nullptr;
    EXPECT_EQ(ResourcesWithLog::Load<Platform::TextAsset>("AssetLoader/none"), nullptr);
    EXPECT_TRUE(errors.empty());
}
