/*
 * Drives reference-counted load entries, the path-keyed list that stores them and the reusable
 * loader core, using loads that finish only when a test says so. The entry tests call GetAsync,
 * OnLoad and OnUnload directly and follow the count from the loader's first reference down to
 * zero. The core tests start loads through a factory that records every handle, complete those
 * handles by hand and then read how often each was disposed. Handles are numbered in the order the
 * core asked for them, so made[0] belongs to the first load of a test.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/AssetReference/IAssetLoaderHandle.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/LoadObjectReferenceData.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/LoadObjectReferenceList.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/ReusableAssetLoaderCore.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using Platform::CancellationToken;
using Platform::TaskStatus;
using namespace Sorvel;

namespace {

struct Asset final : Platform::Object {
    explicit Asset(std::string name) { SetName(std::move(name)); }
};
using Entry = LoadObjectReferenceData<Asset>;

// A load whose arrival the test decides; it ends as cancelled when its token fires first.
struct FakeHandle final : IAssetLoaderHandle<Asset> {
    // The callback captures this, so a handle must stay at one address for as long as it is
    // registered. Registering in the body rather than in the initialiser list means tcs, which is
    // declared after registration, already exists whenever the callback runs.
    FakeHandle(std::string p, CancellationToken t) : path(std::move(p)), token(std::move(t)) {
        registration = token.Register([this] { tcs.TrySetCanceled(); });
    }
    // The token can outlive the handle; without this its callback would reach into a freed object.
    ~FakeHandle() override { registration.Dispose(); }
    Platform::Task<std::shared_ptr<Asset>> Task() override { return tcs.GetTask(); }
    // Disposal is only counted and does not complete the task, so a double release shows up as 2
    // instead of passing unnoticed.
    void Dispose() override { ++disposeCount; }
    // The asset is named after its path, which lets a test tell from the result which load it was
    // given.
    void Arrive() { tcs.TrySetResult(std::make_shared<Asset>(path)); }

    std::string path;
    CancellationToken token;
    Platform::CancellationTokenRegistration registration;
    Platform::TaskCompletionSource<std::shared_ptr<Asset>> tcs;
    int disposeCount = 0;
};

// The core under test with every handle it made kept for inspection.
struct Loads {
    // Shared ownership lets a test read disposeCount after the core has let go of a handle. Being
    // declared before core, the vector is also destroyed after it.
    std::vector<std::shared_ptr<FakeHandle>> made;
    // The factory captures this, so a Loads object must not be copied or moved once it is built.
    ReusableAssetLoaderCore<Asset> core{[this](const std::string& path, CancellationToken token) {
        made.push_back(std::make_shared<FakeHandle>(path, token));
        return made.back();
    }};
};

}  // namespace

// Reference entries and lists ----------------------------------------------------------------------

TEST(LoadObjectReferenceData, WaitersShareOneLoadAndTheUnloadRunsOnTheLastRelease) {
    int unloads = 0;
    std::shared_ptr<Asset> unloaded;
    auto entry = std::make_shared<Entry>("a", [&](const std::shared_ptr<Asset>& o) {
        ++unloads;
        unloaded = o;
    });
    // A new entry already counts one reference, the loader's own, before anybody waits for it.
    EXPECT_EQ(entry->Count(), 1);
    EXPECT_FALSE(entry->IsDone());
    auto w1 = entry->GetAsync();
    auto w2 = entry->GetAsync();
    EXPECT_FALSE(w1.IsCompleted());
    EXPECT_EQ(entry->Count(), 1) << "waiters are counted once the object is in";

    auto object = std::make_shared<Asset>("a");
    entry->OnLoad(object);
    ASSERT_TRUE(w1.IsCompleted());
    ASSERT_TRUE(w2.IsCompleted());
    EXPECT_EQ(w1.GetResult(), object);
    EXPECT_EQ(w2.GetResult(), object);
    // One reference for the loader plus one for each of the two waiters, added when the object
    // arrived.
    EXPECT_EQ(entry->Count(), 3);
    auto late = entry->GetAsync();
    ASSERT_TRUE(late.IsCompleted()) << "a done entry answers at once";
    EXPECT_EQ(entry->Count(), 4);

    // Four references are held here: the loader, w1, w2 and late. Three releases therefore report
    // false, and the fourth reports true, runs the unload callback with the object and clears the
    // entry.
    EXPECT_FALSE(entry->OnUnload());
    EXPECT_FALSE(entry->OnUnload());
    EXPECT_FALSE(entry->OnUnload());
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(entry->OnUnload());
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(unloaded, object);
    EXPECT_EQ(entry->Object(), nullptr);
}

TEST(LoadObjectReferenceData, ReleasingTheOnlyReferenceBeforeTheLoadCancelsTheWaiters) {
    auto entry = std::make_shared<Entry>("a");
    auto w1 = entry->GetAsync();
    auto w2 = entry->GetAsync();
    // The two waiters are not counted yet, so this single release takes the count from 1 to 0 and
    // ends the entry while both are still waiting.
    EXPECT_TRUE(entry->OnUnload());
    EXPECT_EQ(w1.Status(), TaskStatus::Canceled);
    EXPECT_EQ(w2.Status(), TaskStatus::Canceled);
    EXPECT_EQ(entry->Count(), 0) << "a cancelled waiter takes no reference";
    EXPECT_EQ(entry->WaiterCount(), 0u);
}

TEST(LoadObjectReferenceData, AWaiterThatUnloadsTheEntryCancelsTheWaitersAfterIt) {
    auto entry = std::make_shared<Entry>("a");
    // The first waiter gives back its own reference and the loader's as soon as it resumes.
    auto first = [](std::shared_ptr<Entry> e) -> Platform::Task<> {
        // The entry arrives as a parameter, which the coroutine frame keeps alive. A capture would
        // live in the temporary lambda and be gone by the time the coroutine resumes.
        auto wait = e->GetAsync();
        co_await wait;
        e->OnUnload();
        e->OnUnload();
    }(entry);
    auto second = entry->GetAsync();
    // The first waiter resumes inside this call. Its own reference makes the count 2, its two
    // releases bring that to 0, and only then is the second waiter's turn, when there is no object
    // left to hand out.
    entry->OnLoad(std::make_shared<Asset>("a"));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(second.Status(), TaskStatus::Canceled) << "not handed an object that is gone";
    EXPECT_EQ(entry->Count(), 0);
}

TEST(LoadObjectReferenceList, StoresOneEntryPerPath) {
    LoadObjectReferenceList<Asset> list;
    EXPECT_EQ(list.Get("a"), nullptr);
    auto first = std::make_shared<Entry>("a");
    auto replacement = std::make_shared<Entry>("a");
    list.Add("a", first);
    list.Add("b", std::make_shared<Entry>("b"));
    // Adding under a path that is already present replaces the entry, so adding a, b and a again
    // leaves two entries.
    list.Add("a", replacement);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get("a"), replacement);
    std::shared_ptr<Entry> found;
    EXPECT_TRUE(list.TryGet("b", found));
    EXPECT_EQ(found->Path(), "b");
    EXPECT_FALSE(list.TryGet("A", found)) << "paths compare exactly";
    // A failed lookup also clears the output, which still held b's entry from the lookup before.
    EXPECT_EQ(found, nullptr);
    list.Remove("a");
    // Removing an unknown path changes nothing and does not throw.
    list.Remove("missing");
    auto entries = list.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Path(), "b");
}

// Reusable loader core --------------------------------------------------------------------------------

TEST(ReusableAssetLoaderCore, ThePreviousAssetIsReleasedOnlyAfterTheNextHasArrived) {
    // Declared first, so the engine is destroyed after the core and its handles.
    Platform::Engine engine;
    Loads loads;
    auto a = loads.core.LoadAsync("A", CancellationToken::None());
    loads.made[0]->Arrive();
    ASSERT_TRUE(a.IsCompleted());
    EXPECT_EQ(a.GetResult()->Name(), "A");

    auto b = loads.core.LoadAsync("B", CancellationToken::None());
    EXPECT_EQ(loads.made[0]->disposeCount, 0) << "A stays while B loads";
    loads.made[1]->Arrive();
    ASSERT_TRUE(b.IsCompleted());
    EXPECT_EQ(b.GetResult()->Name(), "B");
    EXPECT_EQ(loads.made[0]->disposeCount, 1);
    EXPECT_EQ(loads.made[1]->disposeCount, 0);
    EXPECT_EQ(loads.core.HeldHandle(), loads.made[1]);

    // The second call finds nothing held, so B's handle stays at one disposal.
    loads.core.Dispose();
    loads.core.Dispose();
    EXPECT_EQ(loads.made[1]->disposeCount, 1);
    EXPECT_EQ(loads.core.HeldHandle(), nullptr);
}

TEST(ReusableAssetLoaderCore, AnOvertakenLoadIsCancelledAndEveryOlderHandleIsReleasedOnce) {
    Platform::Engine engine;
    Loads loads;
    auto x = loads.core.LoadAsync("X", CancellationToken::None());
    loads.made[0]->Arrive();
    auto a = loads.core.LoadAsync("A", CancellationToken::None());
    auto b = loads.core.LoadAsync("B", CancellationToken::None());
    EXPECT_EQ(a.Status(), TaskStatus::Canceled) << "the newer load cancels the one in flight";
    EXPECT_TRUE(loads.made[1]->token.IsCancellationRequested());
    EXPECT_EQ(loads.made[0]->disposeCount, 0) << "X is still what is shown";
    // X has arrived and A was cancelled, yet both handles wait here for B. Releasing X any earlier
    // would take away an asset still in use.
    EXPECT_EQ(loads.core.RetiredHandleCount(), 2u);

    // B's arrival empties the retired handles: X and A are disposed once each and B becomes the
    // held one.
    loads.made[2]->Arrive();
    ASSERT_TRUE(b.IsCompleted());
    EXPECT_EQ(b.GetResult()->Name(), "B");
    EXPECT_EQ(loads.made[0]->disposeCount, 1);
    EXPECT_EQ(loads.made[1]->disposeCount, 1);
    EXPECT_EQ(loads.made[2]->disposeCount, 0) << "the newest handle stays held";
    EXPECT_FALSE(loads.core.IsLoading());
}

TEST(ReusableAssetLoaderCore, AnOvertakenLoadThatStillArrivesReleasesNothingOfTheNewer) {
    Platform::Engine engine;
    // A handle that ignores its token: its load arrives although it was overtaken.
    std::vector<std::shared_ptr<Platform::TaskCompletionSource<std::shared_ptr<Asset>>>> pending;
    struct Stubborn final : IAssetLoaderHandle<Asset> {
        std::shared_ptr<Platform::TaskCompletionSource<std::shared_ptr<Asset>>> tcs;
        int* disposals;
        Platform::Task<std::shared_ptr<Asset>> Task() override { return tcs->GetTask(); }
        void Dispose() override { ++*disposals; }
    };
    // The counters live outside the handles, so they can be read whether or not the core still
    // owns a handle.
    int disposals[2] = {0, 0};
    ReusableAssetLoaderCore<Asset> core([&](const std::string&, CancellationToken) {
        auto h = std::make_shared<Stubborn>();
        h->tcs = std::make_shared<Platform::TaskCompletionSource<std::shared_ptr<Asset>>>();
        // The size is read before the push below, so the first load gets slot 0 and the second
        // slot 1. The array has room for exactly two loads.
        h->disposals = &disposals[pending.size()];
        pending.push_back(h->tcs);
        return h;
    });
    auto a = core.LoadAsync("A", CancellationToken::None());
    auto b = core.LoadAsync("B", CancellationToken::None());
    // A's handle delivers a real object here, but the caller of the overtaken load still gets a
    // cancelled task.
    pending[0]->TrySetResult(std::make_shared<Asset>("A"));
    EXPECT_EQ(a.Status(), TaskStatus::Canceled);
    EXPECT_EQ(disposals[0], 0) << "A's handle is released by B's arrival, not before";
    EXPECT_TRUE(core.IsLoading()) << "B's cancellation source is left alone";
    pending[1]->TrySetResult(std::make_shared<Asset>("B"));
    ASSERT_TRUE(b.IsCompleted());
    EXPECT_EQ(disposals[0], 1);
    EXPECT_EQ(disposals[1], 0);
}

TEST(ReusableAssetLoaderCore, TheOwnersDestructionReleasesWhatIsHeld) {
    Platform::Engine engine;
    Loads loads;
    Platform::Node* owner = Platform::Node::Create("owner");
    auto first = loads.core.LoadAsync(owner, "A");
    loads.made[0]->Arrive();
    ASSERT_TRUE(first.IsCompleted());
    auto second = loads.core.LoadAsync(owner, "B");
    // Destroying the owner acts at once, without an engine step: B's pending load is cancelled,
    // and both A's held handle and B's are released.
    Platform::DestroyImmediate(owner);
    EXPECT_EQ(second.Status(), TaskStatus::Canceled);
    EXPECT_EQ(loads.made[0]->disposeCount, 1);
    EXPECT_EQ(loads.made[1]->disposeCount, 1);
    loads.core.Dispose();
    EXPECT_EQ(loads.made[0]->disposeCount, 1) << "nothing more";
    EXPECT_EQ(loads.made[1]->disposeCount, 1);

    // A destroyed owner and a null one both give a cancelled task before the factory is called, so
    // the number of handles stays at 2.
    auto gone = loads.core.LoadAsync(owner, "C");
    EXPECT_EQ(gone.Status(), TaskStatus::Canceled);
    auto none = loads.core.LoadAsync(static_cast<Platform::Node*>(nullptr), "C");
    EXPECT_EQ(none.Status(), TaskStatus::Canceled);
    EXPECT_EQ(loads.made.size(), 2u) << "a gone owner loads nothing";
}

TEST(ReusableAssetLoaderCore, DisposingWithNothingHeldOrDestroyingTheCoreIsSafe) {
    Platform::Engine engine;
    // This copy outlives the block, so the count can be read after the core and its vector are
    // gone.
    std::shared_ptr<FakeHandle> held;
    {
        Loads loads;
        // Disposing before any load creates no handle and does not close the core: the load that
        // follows works normally.
        loads.core.Dispose();
        EXPECT_TRUE(loads.made.empty());
        auto a = loads.core.LoadAsync("A", CancellationToken::None());
        loads.made[0]->Arrive();
        held = loads.made[0];
    }
    EXPECT_EQ(held->disposeCount, 1) << "a destroyed slot gives back what it held";
}
