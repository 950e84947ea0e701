/*
 * Covers the desktop permission and review services: under a live Engine both requests return a
 * task that is already completed, so no step of the engine is needed, while a token canceled
 * beforehand gives a canceled task.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Engine.h"
#include "Platform/Device/NotificationPermission.h"
#include "Platform/Device/StoreReview.h"
#include "Platform/Tasks/CancellationToken.h"

using namespace Platform;

TEST(NotificationPermission, DesktopGrantsAtOnce) {
    Engine engine;
    auto task = NotificationPermission::Get().RequestAsync({});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), NotificationPermissionStatus::PermissionGranted);
    EXPECT_STREQ(NotificationPermissionStatusName(NotificationPermissionStatus::PermissionDeniedAndDontAskAgain),
                 "PermissionDeniedAndDontAskAgain");
}

TEST(StoreReview, DesktopReportsDoneAndSuccessfulAtOnce) {
    Engine engine;
    auto task = StoreReview::Get().RequestReviewAsync({});
    ASSERT_TRUE(task.IsCompleted());
    StoreReviewResult r = task.GetResult();
    EXPECT_TRUE(r.isDone);
    EXPECT_TRUE(r.isSuccessful);
    EXPECT_EQ(r.name, "");
    EXPECT_EQ(r.error, "");
}

TEST(DesktopServices, FiredTokenFailsAsCanceledBeforeAsking) {
    Engine engine;
    CancellationTokenSource cts;
    cts.Cancel();
    auto permission = NotificationPermission::Get().RequestAsync(cts.Token());
    auto review = StoreReview::Get().RequestReviewAsync(cts.Token());
    // The calls themselves do not throw. The cancellation is kept in the task as its status and
    // comes out as OperationCanceledException when GetResult is called.
    EXPECT_EQ(permission.Status(), TaskStatus::Canceled);
    EXPECT_EQ(review.Status(), TaskStatus::Canceled);
    EXPECT_THROW(permission.GetResult(), OperationCanceledException);
    EXPECT_THROW(review.GetResult(), OperationCanceledException);
}
