/*
 * Follows a notification request from the API level check to the result object. Below level 33 it
 * answers without a prompt; from 33 on it asks the installed permission service and stays pending
 * until that answers. The fixture installs a fake service whose answer the test supplies, and the
 * API level comes from a static hook that a test must set before making its request.
 */
#include "Base/Scripts/System/NotificationPermission/NotificationPermissionRequest.h"
#include <gtest/gtest.h>
#include <memory>
#include "Base/Scripts/System/Device/AndroidApiLevel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/NotificationPermission.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {
namespace {

// A system prompt the test answers.
class PromptedPermission final : public Platform::INotificationPermission {
public:
    // The count goes up before the wait, so a test can see that the question was asked while it is
    // still open. The token is not used here, so just the answer ends the wait.
    Platform::Task<Platform::NotificationPermissionStatus> RequestAsync(Platform::CancellationToken) override {
        ++asked;
        auto wait = answer.GetTask();
        co_return co_await wait;
    }
    Platform::TaskCompletionSource<Platform::NotificationPermissionStatus> answer;
    int asked = 0;
};

class NotificationPermissionRequestTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs. The test keeps its own pointer to the
    // prompt, through which it later reads the count and gives the answer.
    NotificationPermissionRequestTest() : prompt(std::make_shared<PromptedPermission>()) {
        Platform::NotificationPermission::Set(prompt);
    }
    // A result of another type becomes "?", which shows up as a failed comparison instead of a
    // null access.
    static std::string EventName(const NotificationPermissionResultPtr& result) {
        auto android = std::dynamic_pointer_cast<AndroidNotificationPermissionRequestResult>(result);
        return android ? android->EventName() : "?";
    }

    Platform::Engine engine;
    std::shared_ptr<PromptedPermission> prompt;
};

TEST_F(NotificationPermissionRequestTest, BelowLevel33NothingIsAskedAndTheAnswerIsNone) {
    // 32 is the last level without a prompt, and 33 in the next test is the first with one, so the
    // two pin the boundary from both sides.
    AndroidApiLevel::OnGetValue = [] { return 32; };
    auto task = NotificationPermissionRequest::RequestAsync(Platform::Node::Create("Title"));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(EventName(task.GetResult()), "None");
    EXPECT_EQ(prompt->asked, 0);
    EXPECT_EQ(task.GetResult()->ToString(), "{\n    \"m_eventName\": \"None\"\n}");
}

TEST_F(NotificationPermissionRequestTest, FromLevel33TheSystemIsAskedAndItsAnswerKept) {
    AndroidApiLevel::OnGetValue = [] { return 33; };
    auto task = NotificationPermissionRequest::RequestAsync(Platform::Node::Create("Title"));
    EXPECT_EQ(prompt->asked, 1);
    EXPECT_FALSE(task.IsCompleted()) << "waits for the user";
    prompt->answer.TrySetResult(Platform::NotificationPermissionStatus::PermissionDeniedAndDontAskAgain);
    // The answer completes the request directly, with no engine step in between.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(EventName(task.GetResult()), "PermissionDeniedAndDontAskAgain");
}

TEST_F(NotificationPermissionRequestTest, AMissingOwnerFailsAsCanceled) {
    AndroidApiLevel::OnGetValue = [] { return 33; };
    auto task = NotificationPermissionRequest::RequestAsync(static_cast<Platform::Node*>(nullptr));
    // The call itself returns a task; the cancellation surfaces when its result is read. The
    // prompt count stays 0 although level 33 would normally ask.
    EXPECT_THROW(task.GetResult(), Platform::OperationCanceledException);
    EXPECT_EQ(prompt->asked, 0);
}

TEST(DefaultNotificationPermissionRequest, AnswersAtOnceWithAnEmptyResult) {
    Platform::Engine engine;
    auto task = DefaultNotificationPermissionRequest().RequestAsync({});
    ASSERT_TRUE(task.IsCompleted());
    // The default result carries no fields, so it has no event name to print.
    EXPECT_EQ(task.GetResult()->ToString(), "{}");
}

}  // namespace
}  // namespace MyProject
