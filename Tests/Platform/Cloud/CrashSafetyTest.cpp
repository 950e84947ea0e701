#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/StoreFiles.h"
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

constexpr const char* kBatches = "play/v1/users/u1/players/p1/batchedLogs";
constexpr int kBatchSize = 1000;

void CommitBatch(DocumentDatabase& db, const std::string& tag, int64_t number) {
    auto logs = db.Collection(kBatches);
    auto batch = db.Batch();
    const std::string payload(200, 'q');
    for (int i = 0; i < kBatchSize; ++i) {
        batch.Set(logs.Document(tag + "-" + std::to_string(number) + "-" + std::to_string(i)), {{"batch", tag + "-" + std::to_string(number)}, {"i", i}, {"payload", payload}});
    }
    Done(batch.CommitAsync());
}

// Large batches fill the log past the point where it is copied into the database, so kills land while
// the copy runs as well as inside commits.
[[noreturn]] void CommitBatchesUntilKilled(const std::filesystem::path& folder, int round, int reportFd) {
    try {
        Log::SetEcho(false);
        LocalDocumentStore::Settings s;
        s.dataFolder = folder;
        DocumentDatabase db(LocalDocumentStore::Open(s));
        for (uint32_t b = 0;; ++b) {
            CommitBatch(db, "r" + std::to_string(round), b);
            if (write(reportFd, &b, sizeof b) != sizeof b) _exit(4);
        }
    } catch (...) {
        _exit(3);
    }
}

// Runs `writer` (which never returns) in a child process and kills it once `enough` reports came; the child
// is in its write loop the whole time, so the kill lands inside some write. Every report sent is collected.
template <class Writer>
void KillAfterReports(Writer writer, size_t enough, std::set<uint32_t>& reported, std::chrono::microseconds delay = {}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        writer(fds[1]);
    }
    close(fds[1]);
    uint32_t i = 0;
    while (reported.size() < enough && read(fds[0], &i, sizeof i) == sizeof i) reported.insert(i);
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    while (read(fds[0], &i, sizeof i) == sizeof i) reported.insert(i);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with status " << status;
}

int64_t CountBatch(DocumentDatabase& db, const std::string& name) {
    return Done(db.Collection(kBatches).WhereEqualTo("batch", name).CountAsync());
}

}  // namespace

TEST(CloudCrashSafety, EveryBatchReportedCommittedSurvivesKillsWhileTheLogIsCopied) {
    CloudTest::TempFolder folder;
    constexpr int kRounds = 3;
    std::vector<uint32_t> reported(kRounds, 0);
    for (int round = 0; round < kRounds; ++round) {
        std::set<uint32_t> batches;
        // A different number of batches each round, so the kill meets the copy at different points.
        ASSERT_NO_FATAL_FAILURE(KillAfterReports([&](int fd) { CommitBatchesUntilKilled(folder.Path(), round, fd); }, 10u + 3u * round, batches));
        ASSERT_GE(batches.size(), 10u) << "writer stopped early in round " << round;
        reported[round] = static_cast<uint32_t>(batches.size());
    }

    LocalDocumentStore::Settings s;
    s.dataFolder = folder.Path();
    auto store = LocalDocumentStore::Open(s);
    EXPECT_EQ(store->CheckIntegrity(), "");
    EXPECT_TRUE(store->Recoveries().empty());
    DocumentDatabase db(store);
    for (int round = 0; round < kRounds; ++round) {
        const std::string tag = "r" + std::to_string(round);
        for (uint32_t b = 0; b < reported[round]; ++b) EXPECT_EQ(CountBatch(db, tag + "-" + std::to_string(b)), kBatchSize) << tag << " " << b;
        // The batch the kill interrupted is whole or absent.
        int64_t last = CountBatch(db, tag + "-" + std::to_string(reported[round]));
        EXPECT_TRUE(last == 0 || last == kBatchSize) << tag << " holds " << last << " of the interrupted batch";
        EXPECT_EQ(CountBatch(db, tag + "-" + std::to_string(reported[round] + 1)), 0) << tag;
    }
}

TEST(CloudCrashSafety, TheLogIsCopiedIntoTheDatabaseWhileTheStoreStaysOpen) {
    CloudTest::TempFolder folder;
    LocalDocumentStore::Settings s;
    s.dataFolder = folder.Path();
    const auto file = LocalDocumentStore::DatabaseFile(s);
    auto store = LocalDocumentStore::Open(s);
    DocumentDatabase db(store);
    const auto empty = std::filesystem::file_size(file);
    // Well past the point where the log is copied.
    for (int b = 0; b < 8; ++b) CommitBatch(db, "open", b);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::filesystem::file_size(file) < empty + (1u << 20) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(std::filesystem::file_size(file), empty + (1u << 20)) << "the log was never copied into the database";
    // A copy made beside the open store's connection leaves every commit readable on it and after reopening.
    CommitBatch(db, "open", 8);
    for (int b = 0; b <= 8; ++b) EXPECT_EQ(CountBatch(db, "open-" + std::to_string(b)), kBatchSize) << b;
    store.reset();
    DocumentDatabase reopened(LocalDocumentStore::Open(s));
    for (int b = 0; b <= 8; ++b) EXPECT_EQ(CountBatch(reopened, "open-" + std::to_string(b)), kBatchSize) << b;
}

TEST(CloudCrashSafety, TheLogStaysSmallUnderSteadyCommits) {
    CloudTest::TempFolder folder;
    LocalDocumentStore::Settings s;
    s.dataFolder = folder.Path();
    auto wal = LocalDocumentStore::DatabaseFile(s);
    wal += "-wal";
    DocumentDatabase db(LocalDocumentStore::Open(s));
    auto logs = db.Collection(kBatches);
    const std::string payload(1500, 'w');
    // Back-to-back commits leave the copying thread no pause to reach the end of the log; without help
    // from the commits the log only grows. With it, the log starts over by 8,000 pages (33 MB) at the latest.
    uintmax_t largest = 0;
    for (int i = 0; i < 6000; ++i) {
        Done(logs.Document("steady-" + std::to_string(i % 300)).SetAsync({{"i", i}, {"payload", payload}}));
        std::error_code ec;
        largest = std::max(largest, std::filesystem::file_size(wal, ec));
    }
    EXPECT_LT(largest, 48u << 20) << "the log grew to " << largest << " bytes";
    EXPECT_EQ(Done(logs.Document("steady-299").GetAsync()).Get("i").AsInt64(), 5999);
}

TEST(CloudCrashSafety, EveryWriteReportedCommittedSurvivesKillsDuringWrites) {
    CloudTest::TempFolder folder;
    constexpr int kRounds = 3;
    std::vector<std::set<uint32_t>> reported(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_NO_FATAL_FAILURE(KillAfterReports([&](int fd) { WriteUntilKilled(folder.Path(), round, fd); }, 200u + 150u * round, reported[round]));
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

TEST(CloudCrashSafety, NoKillIsTakenForDamage) {
    CloudTest::TempFolder folder;
    LocalDocumentStore::Settings s;
    s.dataFolder = folder.Path();
    const auto file = LocalDocumentStore::DatabaseFile(s);
    std::mt19937 random(46);
    constexpr int kKills = 40;
    int alarms = 0;
    for (int round = 0; round < kKills; ++round) {
        std::set<uint32_t> reported;
        // Large batches restart the log and cut it back to its size limit; single writes leave it mid-transaction.
        const auto delay = std::chrono::microseconds(random() % 3000);
        if (round % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(KillAfterReports([&](int fd) { CommitBatchesUntilKilled(folder.Path(), round, fd); }, 1 + random() % 3, reported, delay));
        } else {
            ASSERT_NO_FATAL_FAILURE(KillAfterReports([&](int fd) { WriteUntilKilled(folder.Path(), round, fd); }, 20 + random() % 150, reported, delay));
        }
        // The files as the kill left them, before the next start looks at them.
        const LogCheck check = CheckWriteAheadLog(file);
        alarms += check.damaged;
        EXPECT_FALSE(check.damaged) << "kill " << round << ": " << check.reason;
    }
    EXPECT_EQ(alarms, 0) << "of " << kKills << " kills";
    EXPECT_TRUE(DamagedLogCopies(file).empty()) << "no start after a kill kept a damaged log";
    auto store = LocalDocumentStore::Open(s);
    EXPECT_TRUE(store->Recoveries().empty());
    EXPECT_EQ(store->CheckIntegrity(), "");
}
