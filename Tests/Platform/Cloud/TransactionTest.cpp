/*
 * Runs transactions against a DocumentDatabase over a local store in a temporary folder and checks
 * what reaches the documents. The fixture starts a counter document at 0. Each body reads through
 * its Transaction, queues writes there and leaves the commit to RunTransactionAsync. A conflict is
 * made by writing to the same document outside the transaction between its read and its commit;
 * the number of runs and the counter's final value then show whether the body was run again and
 * which writes landed.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Core/Engine.h"
#include "Platform/Tasks/Waits.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;
using CloudTest::FailureKind;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    TransactionTest() {
        LocalDocumentStore::Settings s;
        s.dataFolder = m_folder.Path();
        m_db = std::make_unique<DocumentDatabase>(LocalDocumentStore::Open(s));
        Done(Counter().SetAsync({{"a", 0}}));
    }
    DocumentRef Counter() { return m_db->Document("play/v1/users/u1/players/p1/workPlayCounts/2024-05-01"); }
    // The -1 for a missing number keeps a lost counter apart from one that is still 0.
    int64_t CounterValue() { return Done(Counter().GetAsync()).Get("a").AsInt64(-1); }

    CloudTest::TempFolder m_folder;
    // Declared after the folder, so the database is destroyed first, while its files still exist.
    std::unique_ptr<DocumentDatabase> m_db;
};

}  // namespace

TEST_F(TransactionTest, ReadsThenWritesAndGivesTheBodysResult) {
    auto other = m_db->Document("play/v1/users/u1/players/p1");
    int64_t seen = Done(m_db->RunTransactionAsync([&](Transaction& tx) -> Task<int64_t> {
        auto snap = co_await tx.GetAsync(Counter());
        int64_t next = snap.Get("a").AsInt64() + 1;
        // Two documents change in one commit. The server timestamp is a placeholder when queued;
        // the test reads it back as a real time.
        tx.Update(Counter(), {{"a", next}}).Set(other, {{"createdAt", Value::ServerTimestamp()}});
        co_return next;
    }));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(CounterValue(), 1);
    EXPECT_TRUE(Done(other.GetAsync()).Get("createdAt").AsTimestamp().has_value());
}

TEST_F(TransactionTest, AThrowingBodyWritesNothing) {
    auto other = m_db->Document("play/v1/users/u1/players/p2");
    auto t = m_db->RunTransactionAsync([&](Transaction& tx) -> Task<void> {
        co_await tx.GetAsync(Counter());
        tx.Set(Counter(), {{"a", 99}}).Set(other, {{"x", 1}});
        // Thrown after both writes were queued. They are held until the body has ended well, so
        // neither document changes.
        throw std::runtime_error("body failed");
    });
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_THROW(t.GetResult(), std::runtime_error);
    EXPECT_EQ(CounterValue(), 0);
    EXPECT_FALSE(Done(other.GetAsync()).Exists());
}

TEST_F(TransactionTest, ACommitThatFailsWritesNothingAndIsNotRetried) {
    int runs = 0;
    auto missing = m_db->Document("play/v1/users/u1/players/none");
    auto t = m_db->RunTransactionAsync([&](Transaction& tx) -> Task<void> {
        ++runs;
        // The Set alone could succeed, but Update needs an existing document. The commit fails as
        // a whole and the counter stays 0.
        tx.Set(Counter(), {{"a", 5}}).Update(missing, {{"x", 1}});
        // Makes the lambda a coroutine, since its body awaits nothing.
        co_return;
    });
    EXPECT_EQ(FailureKind(t), ErrorKind::NotFound);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(CounterValue(), 0);
}

TEST_F(TransactionTest, AWriteBetweenReadAndCommitMakesItRunAgain) {
    int runs = 0;
    Done(m_db->RunTransactionAsync([&](Transaction& tx) -> Task<void> {
        ++runs;
        auto snap = co_await tx.GetAsync(Counter());
        int64_t value = snap.Get("a").AsInt64();
        // Someone else counts a play between this read and the commit, once.
        if (runs == 1) co_await Counter().UpdateAsync("a", value + 10);
        tx.Update(Counter(), {{"a", value + 1}});
    }));
    EXPECT_EQ(runs, 2);
    // The concurrent +10 is kept and the transaction's +1 applies on top of it.
    EXPECT_EQ(CounterValue(), 11);
}

TEST_F(TransactionTest, ADocumentCreatedAfterItWasReadAsMissingIsAConflict) {
    auto doc = m_db->Document("play/v1/users/u1/players/p9");
    int runs = 0;
    Done(m_db->RunTransactionAsync([&](Transaction& tx) -> Task<void> {
        ++runs;
        // Reading a missing document counts as a read as well: its creation before the commit is a
        // conflict. The second run finds it, and the text written shows which run was committed.
        auto snap = co_await tx.GetAsync(doc);
        if (runs == 1) {
            // Built outside the co_await (Platform/Tasks/README.md, compiler workarounds).
            Map other{{"by", "other"}};
            co_await doc.SetAsync(std::move(other));
        }
        tx.Set(doc, {{"by", std::string(snap.Exists() ? "tx-after-other" : "tx")}});
    }));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Done(doc.GetAsync()).Get("by").AsString(), "tx-after-other");
}

TEST_F(TransactionTest, GivesUpWithAbortedAfterTheAttemptBound) {
    int runs = 0;
    auto t = m_db->RunTransactionAsync(
        [&](Transaction& tx) -> Task<void> {
            ++runs;
            auto snap = co_await tx.GetAsync(Counter());
            // Unconditional, so each run spoils its own commit. Three runs take the counter from 0
            // to 3, and the queued -100 does not land.
            co_await Counter().UpdateAsync("a", snap.Get("a").AsInt64() + 1);
            tx.Set(Counter(), {{"a", -100}});
        },
        TransactionOptions{3});
    EXPECT_EQ(FailureKind(t), ErrorKind::Aborted);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(CounterValue(), 3);  // only the interfering writes landed
}

TEST_F(TransactionTest, ReadsMustComeBeforeWrites) {
    auto t = m_db->RunTransactionAsync([&](Transaction& tx) -> Task<void> {
        // The queued write is dropped along with the refused read, so the counter keeps its 0.
        tx.Set(Counter(), {{"a", 1}});
        co_await tx.GetAsync(Counter());
    });
    EXPECT_EQ(FailureKind(t), ErrorKind::InvalidArgument);
    EXPECT_EQ(CounterValue(), 0);
}

TEST_F(TransactionTest, ABodyThatWaitsFramesSeesWritesMadeMeanwhile) {
    Engine engine;
    int runs = 0;
    auto t = m_db->RunTransactionAsync([&](Transaction& tx) -> Task<void> {
        ++runs;
        auto snap = co_await tx.GetAsync(Counter());
        // Suspends the body between its read and its commit, which is why the task is not complete
        // after the call and the test can write in between.
        co_await NextFrame();
        tx.Update(Counter(), {{"a", snap.Get("a").AsInt64() + 1}});
    });
    EXPECT_FALSE(t.IsCompleted());
    // Another part of the app writes while the body waits for the next frame.
    Done(Counter().UpdateAsync("a", 40));
    // The first run read 0 and would write 1, but the counter is 40 by now. The second run waits
    // for another frame, reads 40 and writes 41.
    CloudTest::StepUntilDone(engine, std::move(t));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(CounterValue(), 41);
}
