// A clear's writes (play log, record, progress with its seal entry, today's play count) are one unit: a
// kill at any commit, or a commit the store refuses, leaves the whole clear or none of it.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/Preferences.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace {

using namespace MyProject;
using Platform::Cloud::Map;
using UserDataTest::Done;

constexpr const char* kWork = "select_hiragana_1";
constexpr const char* kTheme = "theme_moji_1";

// One kind of clear: a mission of kWork or a stage of kTheme, after `before` earlier ones were completed,
// with or without a count already stored for today.
struct ClearCase {
    const char* what;
    bool theme;
    int number;
    int before;
    int countToday;
    int progressAfter;
};

const ClearCase kCases[] = {
    {"the first mission, the first play of the day", false, 1, 0, 0, 1},
    {"the last open mission: full progress and its seal entry", false, 10, 9, 4, 10},
    {"a replay: the progress stays", false, 2, 3, 1, 3},
    {"a theme stage that completes the stages before it", true, 5, 2, 2, 5},
    {"the last theme stage: full progress and its seal entry", true, 40, 39, 0, 40},
};

// Commits go to the local store until `failFrom` of them were made during the clear (counted from `Arm`),
// then the next one kills the process or is refused as a full disk.
class StepStore final : public UserDataTest::ForwardingStore {
public:
    enum class Then { Kill, Refuse };
    StepStore(std::shared_ptr<Platform::Cloud::IDocumentStore> inner, Then then) : ForwardingStore(std::move(inner)), m_then(then) {}

    void Arm(int failFrom) {
        m_failFrom = failFrom;
        commits = 0;
    }
    int commits = 0;

    Platform::Task<void> Commit(std::vector<Platform::Cloud::Write> w, std::vector<Platform::Cloud::Precondition> p) override {
        if (m_failFrom >= 0 && commits >= m_failFrom) {
            if (m_then == Then::Kill) raise(SIGKILL);
            throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::ResourceExhausted, "disk full");
        }
        ++commits;
        return ForwardingStore::Commit(std::move(w), std::move(p));
    }

private:
    Then m_then;
    int m_failFrom = -1;
};

class Owner final : public Platform::Component {};

// The app's road to a stored clear over the store in `folder`: an account, its child as a model, the
// record the map holds, and the clear made through the mission or the stage as the scenes make it.
struct ClearRoad {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    Owner* owner = Platform::Node::Create("Owner")->AddComponent<Owner>();
    std::shared_ptr<StepStore> store;
    Platform::Preferences preferences;
    std::shared_ptr<PlayTimeContext> playTime;
    CloudStoreManager manager;
    std::shared_ptr<CloudStoreUser> user;
    std::shared_ptr<PlayerData> child;

    ClearRoad(const std::filesystem::path& folder, const std::string& childId, StepStore::Then then)
        : store(std::make_shared<StepStore>(UserDataTest::LocalStore::Open(folder), then)),
          preferences(folder / "preferences.db"),
          playTime(std::make_shared<PlayTimeContext>(preferences, [] { return std::chrono::system_clock::now(); })),
          manager(Platform::Cloud::DocumentDatabase(store)),
          user(std::make_shared<CloudStoreUser>("u", manager, CloudStorePlayer::Factory(manager, playTime))),
          child(PlayerData::Create(Finish(user->GetPlayer(childId)))) {}

    template <class T>
    T Finish(Platform::Task<T>&& task) {
        if (!engine.RunUntil([&] { return task.IsCompleted(); }, 100'000)) throw std::runtime_error("the task did not end");
        if constexpr (std::is_void_v<T>) task.GetResult();
        else return task.GetResult();
    }

    // What the map holds before the tap, read before any commit is counted.
    struct Prepared {
        std::shared_ptr<MissionData> mission;
        std::unique_ptr<ThemeWorkData> theme;
        std::shared_ptr<ThemeWorkStageData> stage;
    };
    Prepared Prepare(const ClearCase& c) {
        Prepared p;
        if (c.theme) {
            p.theme = std::make_unique<ThemeWorkData>(*child, *ThemeWorkMasterTable::FindByThemeWorkId(kTheme));
            std::shared_ptr<IThemeWorkRecord> record = Finish(child->LoadThemeWorkRecordWithLog(owner, kTheme));
            p.stage = std::make_shared<ThemeWorkStageData>(*child, *p.theme, c.number, JsonThemeWorkStageData(kWork, 1), record);
        } else {
            p.mission = Finish(child->GetOrLoadMissionDataArrayAsync(owner, WorkId(kWork)))[static_cast<size_t>(c.number - 1)];
        }
        return p;
    }
    Platform::Task<AddPlayLogResult> Clear(const Prepared& p) {
        if (p.stage) return p.stage->AddThemeWorkPlayLogAndCountAsync(owner, WorkResult::AllCorrect);
        return p.mission->AddSelectionWorkPlayLogAndCount(owner, WorkResult::AllCorrect);
    }
};

// The parts of a clear as stored; a half-written clear makes them disagree with both expectations.
struct Stored {
    int logs = 0;        // play-log documents of the work or theme
    int references = 0;  // log references in the record, every one naming a stored log
    int dayCount = 0;    // today's count
    int progress = 0;    // the progress entry of the play document
    bool complete = false;
    int seal = 0;        // the record's seal slot of the number
    bool sealEntry = false;
    bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stored& s) {
    return os << "{logs " << s.logs << ", references " << s.references << ", day count " << s.dayCount << ", progress " << s.progress
              << ", complete " << s.complete << ", seal " << s.seal << ", seal entry " << s.sealEntry << "}";
}

// The app reads the wall clock when no test clock is set, as here.
std::string Today() { return WorkPlayCountClock::ToDayKey(std::chrono::system_clock::now()); }

Stored ReadStored(const std::filesystem::path& folder, const std::string& childId, const ClearCase& c) {
    auto local = UserDataTest::LocalStore::Open(folder);
    Platform::Cloud::DocumentDatabase db(local);
    const std::string play = "play/v1/users/u/players/" + childId;
    const std::string id = c.theme ? kTheme : kWork;
    Stored s;
    const auto logs = Done(db.Collection(play + (c.theme ? "/themeWorkPlayLogs" : "/selectionWorkPlayLogs")).GetAsync());
    s.logs = static_cast<int>(logs.Size());
    const Map record = Done(db.Document(play + (c.theme ? "/themeWorkRecords/" : "/selectionWorkRecords/") + id).GetAsync()).Data();
    const int count = c.theme ? 40 : 10;
    for (int n = 1; n <= count; ++n) {
        auto list = record.find("playLogs" + std::to_string(n));
        if (list == record.end()) continue;
        for (const auto& reference : list->second.AsArray()) {
            EXPECT_TRUE(Done(db.Document(*reference.AsReference()).GetAsync()).Exists()) << "the record names a log that is not stored";
            ++s.references;
        }
    }
    if (auto it = record.find("complete" + std::to_string(c.number)); it != record.end()) s.complete = it->second.AsBool();
    if (auto it = record.find("seal" + std::to_string(c.number)); it != record.end()) s.seal = it->second.AsInt32();
    const auto day = Done(db.Document(play + "/workPlayCounts/" + Today()).GetAsync());
    if (day.Exists()) s.dayCount = day.Get("a").AsInt32();
    const Map progress = Done(db.Document(play).GetAsync()).Data().at(c.theme ? "themeWorkProgress" : "selectionWorkProgress").AsMap();
    if (auto it = progress.find(id + "_progress"); it != progress.end()) s.progress = it->second.AsInt32();
    s.sealEntry = progress.count(id + "_seal") > 0;
    return s;
}

// A store with one child, `before` missions or stages completed by the debug tool and today's count
// stored; the child's id.
std::string PrepareStore(const std::filesystem::path& folder, const ClearCase& c) {
    Platform::Engine engine;
    auto local = UserDataTest::LocalStore::Open(folder);
    CloudStoreManager manager{Platform::Cloud::DocumentDatabase(local)};
    Platform::Preferences preferences(folder / "preferences.db");
    auto playTime = std::make_shared<PlayTimeContext>(preferences, [] { return std::chrono::system_clock::now(); });
    CloudStoreUser user("u", manager, CloudStorePlayer::Factory(manager, playTime));
    const std::string id = Done(user.AddPlayer("はな", 1, 2, 0));
    std::shared_ptr<IPlayer> player = Done(user.GetPlayer(id));
    if (c.before > 0) {
        if (c.theme) Done(player->CompleteThemeWorkForDebug({kTheme}, {c.before}));
        else Done(player->CompleteSelectionWorkForDebug({kWork}, {c.before}));
    }
    std::shared_ptr<IWorkPlayCount> count = WorkPlayCountCreator::Create();
    for (int i = 0; i < c.countToday; ++i) Done(player->UpdateWorkPlayCount(Today(), count));
    return id;
}

// The clear, whole: one more log, referenced by the record, one more play today, the number complete
// and waiting for its seal, and the progress (with the seal entry once full).
Stored Whole(Stored s, const ClearCase& c) {
    ++s.logs;
    ++s.references;
    ++s.dayCount;
    s.complete = true;
    if (s.seal == 0) s.seal = -1;
    s.progress = c.progressAfter;
    s.sealEntry = c.progressAfter == (c.theme ? 40 : 10);
    return s;
}

// Runs the clear in a child process that dies at its commit number `killAt`; true when it was killed,
// false when the clear ended first.
bool ClearKilledAt(const std::filesystem::path& folder, const std::string& childId, const ClearCase& c, int killAt) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        try {
            Platform::Log::SetEcho(false);
            ClearRoad road(folder, childId, StepStore::Then::Kill);
            const ClearRoad::Prepared prepared = road.Prepare(c);
            road.store->Arm(killAt);
            road.Finish(road.Clear(prepared));
            _exit(0);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
    throw std::runtime_error("the clearing process failed with status " + std::to_string(status));
}

TEST(ClearAsOneWrite, AKillAtAnyCommitLeavesTheWholeClearOrNoneOfIt) {
    for (const ClearCase& c : kCases) {
        SCOPED_TRACE(c.what);
        bool finished = false;
        int kills = 0;
        for (int killAt = 0; !finished; ++killAt) {
            ASSERT_LT(killAt, 10) << "the clear never finished";
            UserDataTest::TempFolder folder;
            const std::string childId = PrepareStore(folder.Path(), c);
            const Stored before = ReadStored(folder.Path(), childId, c);
            finished = !ClearKilledAt(folder.Path(), childId, c, killAt);
            kills += finished ? 0 : 1;
            const Stored after = ReadStored(folder.Path(), childId, c);
            if (finished) {
                EXPECT_EQ(after, Whole(before, c)) << "the clear that ended is stored whole";
            } else {
                EXPECT_TRUE(after == before || after == Whole(before, c))
                    << "killed at commit " << killAt << ": before " << before << ", after " << after << ", whole " << Whole(before, c);
            }
        }
        EXPECT_GE(kills, 1) << "every clear commits at least once";
    }
}

TEST(ClearAsOneWrite, ARefusedCommitLeavesNothingStoredAndMemoryAsStored) {
    for (const ClearCase& c : kCases) {
        SCOPED_TRACE(c.what);
        UserDataTest::TempFolder folder;
        const std::string childId = PrepareStore(folder.Path(), c);
        const Stored before = ReadStored(folder.Path(), childId, c);
        Platform::Log::SetEcho(false);
        {
            ClearRoad road(folder.Path(), childId, StepStore::Then::Refuse);
            std::vector<std::string> signals;
            auto subscription = Sorvel::MessageBroker::Add<ErrorSignal>([&](const ErrorSignal& s) { signals.push_back(s.Message()); });
            const ClearRoad::Prepared prepared = road.Prepare(c);
            const int progressBefore = c.theme ? road.child->GetThemeWorkProgress(kTheme) : road.child->GetSelectionWorkProgress(WorkId(kWork));
            const int countBefore = road.Finish(road.child->LoadWorkPlayCount(road.owner)).Count();

            road.store->Arm(0);
            EXPECT_THROW(road.Finish(road.Clear(prepared)), Platform::OperationCanceledException);
            EXPECT_EQ(signals, std::vector<std::string>{ErrorSignal::DiskFull}) << "one signal for the one write";
            EXPECT_EQ(ReadStored(folder.Path(), childId, c), before) << "nothing of the clear is stored";
            // Memory follows the store, so the next try stores the play once.
            EXPECT_EQ(c.theme ? road.child->GetThemeWorkProgress(kTheme) : road.child->GetSelectionWorkProgress(WorkId(kWork)), progressBefore);
            EXPECT_EQ(road.Finish(road.child->LoadWorkPlayCount(road.owner)).Count(), countBefore);
            const bool completeInMemory = c.theme ? prepared.stage->IsCompleted() : prepared.mission->IsCompleted();
            EXPECT_EQ(completeInMemory, before.complete);

            road.store->Arm(-1);
            AddPlayLogResult result = road.Finish(road.Clear(prepared));
            EXPECT_EQ(result.progress, c.progressAfter);
            subscription->Dispose();
        }
        EXPECT_EQ(ReadStored(folder.Path(), childId, c), Whole(before, c)) << "the retry is stored once, whole";
        Platform::Log::SetEcho(true);
    }
}

}  // namespace
