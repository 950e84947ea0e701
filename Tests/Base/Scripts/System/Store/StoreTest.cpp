/*
 * Checks the review request and the store page addresses without a real store. A scripted backend,
 * registered before a test body runs, returns a preset result and counts the requests that reach
 * it, so a test sets the result first, calls StoreReview and then reads the returned task. The
 * address test instead loads its own settings text and sets a recording opener to see whether a
 * URL goes out.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Base/Scripts/System/Store/OpenStorePage.h"
#include "Base/Scripts/System/Store/StoreReview.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/StoreReview.h"
#include "Platform/Device/UrlOpener.h"

namespace MyProject {
namespace {

class ScriptedStoreReview final : public Platform::IStoreReview {
public:
    Platform::Task<Platform::StoreReviewResult> RequestReviewAsync(Platform::CancellationToken ct) override {
        // Counted before the cancellation check, so a request that arrives with a canceled token
        // still shows up in calls.
        ++calls;
        ct.ThrowIfCancellationRequested();
        co_return result;
    }
    Platform::StoreReviewResult result{"", true, true, ""};
    int calls = 0;
};

class StoreReviewTest : public ::testing::Test {
protected:
    StoreReviewTest() : store(std::make_shared<ScriptedStoreReview>()) { Platform::StoreReview::Set(store); }
    // Declared before store, so it is built first and destroyed last, and the constructor body
    // registers the backend with an engine in place.
    Platform::Engine engine;
    std::shared_ptr<ScriptedStoreReview> store;
};

TEST_F(StoreReviewTest, TheStoresAnswerComesBackAsTheResult) {
    auto* owner = Platform::Node::Create("Owner");
    store->result = {"LaunchReviewFlow", true, false, "PLAY_STORE_NOT_FOUND"};
    auto task = StoreReview::RequestReviewAsync(owner);
    // The scripted backend never suspends, so the task is complete without stepping the engine.
    ASSERT_TRUE(task.IsCompleted());
    auto result = std::dynamic_pointer_cast<AndroidStoreReviewResult>(task.GetResult());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Name(), "LaunchReviewFlow");
    EXPECT_FALSE(result->IsSuccessful());
    EXPECT_EQ(result->ToString(), R"({"m_name":"LaunchReviewFlow","m_isDone":true,"m_isSuccessful":false,"m_error":"PLAY_STORE_NOT_FOUND"})");
}

TEST_F(StoreReviewTest, AMissingOrDestroyedOwnerFailsAsCanceledBeforeAsking) {
    auto none = StoreReview::RequestReviewAsync(static_cast<const Platform::Component*>(nullptr));
    EXPECT_THROW(none.GetResult(), Platform::OperationCanceledException);
    auto* node = Platform::Node::Create("Gone");
    Platform::DestroyImmediate(node);
    auto gone = StoreReview::RequestReviewAsync(node);
    EXPECT_THROW(gone.GetResult(), Platform::OperationCanceledException);
    EXPECT_EQ(store->calls, 0);
}

TEST(OpenStorePage, BuildsBothAddressesAndOpensNothingOnADesktop) {
    Platform::Engine engine;
    AppSettings::Load(R"({"store": {"iPhoneAppLinkBase": "storeapp://apps.example/app/id"}})");
    OpenStorePage page("123456789", "org.example.app");
    EXPECT_EQ(page.AndroidUrl(), "market://details?id=org.example.app");
    // The link base ends in "id", so the app id is joined straight to it and ?mt=8 follows.
    EXPECT_EQ(page.IOSUrl(), "storeapp://apps.example/app/id123456789?mt=8");
    EXPECT_EQ(page.ToString(),
              R"({"m_iosUrl":"storeapp://apps.example/app/id123456789?mt=8","m_androidUrl":"market://details?id=org.example.app"})");

    std::vector<std::string> opened;
    Platform::UrlOpener::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        // Reports success, so an empty list means that the opener was not called, not that a call
        // failed.
        return true;
    });
    page.OpenURL();
    EXPECT_TRUE(opened.empty());

    AppSettings::Load("{}");
    EXPECT_EQ(OpenStorePage("1", "p").IOSUrl(), "") << "no link base, no address";
    AppSettings::Reset();
}

}  // namespace
}  // namespace MyProject
