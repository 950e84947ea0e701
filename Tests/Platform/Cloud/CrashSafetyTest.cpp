#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Core/Log.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;

namespace {

constexpr const char* kLogs = "play/v1/users/u1/players/p1/selectionWorkPlayLogs";
constexpr const char* kCounter = "play/v1/users/u1/players/p1/workPlayCounts/2024-05-01";

// Writes in a loop and reports each write on the pipe only after its task completed, until killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int round, int reportFd) {
    try {
        Log::SetEcho(false);
        LocalDocumentStore::Settings s;
        s.dataFolder = folder;
        DocumentDatabase db(LocalDocumentStore::Open(s));
        auto logs = db.Collection(kLogs);
        auto counter = db.Document(kCounter);
        const std::string payload(300, 'p');
        for (uint32_t i = 0;; ++i) {
            std::string id = std::to_string(round) + "-" + std::to_string(i);
            switch (i % 3) {
                case 0: Done(logs.Document("log-" + id).SetAsync({{"i", i}, {"payload", payload}})); break;
                case 1: {
                    auto batch = db.Batch();
                    batch.Set(logs.Document("batch-" + id + "-a"), {{"i", i}}).Set(logs.Document("batch-" + id + "-b"), {{"i", i}});
                    Done(batch.CommitAsync());
                    break;
                }
                default:
                    Done(db.RunTransactionAsync([&](Transaction& tx) -> Task<void> {
                        auto snap = co_await tx.GetAsync(counter);
                        tx.Set(counter, {{"a", snap.Get("a").AsInt64() + 1}}).Set(logs.Document("tx-" + id), {{"i", i}});
                    }));
            }
            if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
        }
    } catch (...) {
        _exit(3);
    }
}

}  // namespace

TEST(CloudCrashSafety, EveryWriteReportedCommittedSurvivesKillsDuringWrites) {
    CloudTest::TempFolder folder;
    constexpr int kRounds = 3;
    std::vector<std::set<uint32_t>> reported(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteUntilKilled(folder.Path(), round, fds[1]);
        }
        close(fds[1]);
        uint32_t i = 0;
        // The child is in its write loop the whole time, so the kill lands inside some write.
        while (reported[round].size() < 200u + 150u * round && read(fds[0], &i, sizeof i) == sizeof i) reported[round].insert(i);
        kill(pid, SIGKILL);
        while (read(fds[0], &i, sizeof i) == sizeof i) reported[round].insert(i);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with status " << status;
        ASSERT_GE(reported[round].size(), 200u) << "writer stopped early in round " << round;
    }

    LocalDocumentStore::Settings s;
    s.dataFolder = folder.Path();
    auto store = LocalDocumentStore::Open(s);
    EXPECT_EQ(store->CheckIntegrity(), "");
    DocumentDatabase db(store);
    auto logs = db.Collection(kLogs);
    int64_t reportedTransactions = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (uint32_t i : reported[round]) {
            std::string id = std::to_string(round) + "-" + std::to_string(i);
            switch (i % 3) {
                case 0: {
                    auto snap = Done(logs.Document("log-" + id).GetAsync());
                    ASSERT_TRUE(snap.Exists()) << id;
                    EXPECT_EQ(snap.Get("i").AsInt64(), i);
                    EXPECT_EQ(snap.Get("payload").AsString().size(), 300u);
                    break;
                }
                case 1:
                    ASSERT_TRUE(Done(logs.Document("batch-" + id + "-a").GetAsync()).Exists()) << id;
                    ASSERT_TRUE(Done(logs.Document("batch-" + id + "-b").GetAsync()).Exists()) << id;
                    break;
                default:
                    ASSERT_TRUE(Done(logs.Document("tx-" + id).GetAsync()).Exists()) << id;
                    ++reportedTransactions;
            }
        }
    }
    // A batch is whole or absent even when its report never came; the counter missed no committed step.
    std::set<std::string> ids;
    for (const auto& d : Done(logs.GetAsync())) ids.insert(d.Id());
    int64_t transactions = 0;
    for (const auto& id : ids) {
        if (id.rfind("batch-", 0) == 0) {
            std::string base = id.substr(0, id.size() - 2);
            EXPECT_TRUE(ids.count(base + "-a") && ids.count(base + "-b")) << id;
        }
        if (id.rfind("tx-", 0) == 0) ++transactions;
    }
    int64_t counter = Done(db.Document(kCounter).GetAsync()).Get("a").AsInt64();
    EXPECT_EQ(counter, transactions);
    EXPECT_GE(counter, reportedTransactions);
    EXPECT_LE(counter, reportedTransactions + kRounds);
}
