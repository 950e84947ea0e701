/*
 * Checks how AssetLoader shares loaded objects by path through counted handles, for built-in
 * resources, bundle files, asset packs and the development source. A load call gives a handle, the
 * handle's Task gives the object, and the reference goes back through Dispose, the owner's
 * destruction or a fired token. Resource loads finish inside the call, while bundle assets need
 * engine frames, which the fixture's Finish steps. Tests read the loader's static reference lists,
 * where a count of -1 means that the path has no entry. A bundle asset's handle also holds a
 * reference on its bundle, so both lists are checked.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "AssetLoaderTestSupport.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/AssetLoader/InvalidCastException.h"
#include "Packages/Sorvel.AssetLoaderLogger/Runtime/AssetLoaderLogger.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/AssetPacks.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

using namespace AssetLoaderTest;
using MyProject::AssetLoader;
using Platform::CancellationToken;
using Platform::Node;
using Platform::OperationCanceledException;
using Platform::Sprite;
using Platform::TaskStatus;
using Platform::TextAsset;

namespace {

// An empty component, needed because an owner can be given as a component as well as a node.
struct Holder final : Platform::Component {};

// Bundle assets are listed under their full path, so expected log lines and lookups need this
// prefix.
const std::string kBase = MyProject::AssetLoaderHooks::kAssetInAssetBundleBasePath;

// Every report of a logger as "kind:path".
struct LogRecorder {
    // The logger's callbacks write here through a pointer to the recorder, so reports must come
    // while the recorder is alive.
    std::vector<std::string> lines;
    std::shared_ptr<Sorvel::AssetLoaderLogger> Make() {
        // Builds one callback for each kind. The order of the four arguments below decides which
        // event gets which word, so it has to match the logger's constructor.
        auto put = [this](const char* kind) {
            return [this, kind](const Sorvel::AssetLoaderLoggerParameter& p) { lines.push_back(std::string(kind) + ":" + p.Path); };
        };
        return std::make_shared<Sorvel::AssetLoaderLogger>(put("start"), put("success"), put("failure"), put("cancel"));
    }
};

// Gives -1 when the path has no entry, which differs from an entry whose count is 0.
int ResourcesCount(const std::string& path) { return CountOf(AssetLoader::LoadAssetInResourcesReferenceList(), path); }
// Takes the short path: "Sprite/apple.png" is looked up as kBase + "/Sprite/apple.png".
int AssetCount(const std::string& path) { return CountOf(AssetLoader::LoadAssetInAssetBundleReferenceList(), kBase + "/" + path); }

}  // namespace

// Built-in resources ---------------------------------------------------------------------------------

TEST(AssetLoaderResources, HandlesOfOnePathShareOneObjectUntilTheLastIsReleased) {
    // Declared before the scope, so the scope's destructor puts the resource roots back while the
    // engine still exists.
    Platform::Engine engine;
    LoaderScope scope;
    auto first = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/hello", CancellationToken::None());
    auto second = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/hello", CancellationToken::None());
    auto a = first->Task();
    auto b = second->Task();
    ASSERT_TRUE(a.IsCompleted()) << "resources load in the calling frame";
    ASSERT_TRUE(b.IsCompleted());
    std::shared_ptr<TextAsset> objectA = a.GetResult();
    std::shared_ptr<TextAsset> objectB = b.GetResult();
    ASSERT_TRUE(objectA);
    EXPECT_EQ(objectA, objectB);
    EXPECT_EQ(objectA->text(), "hello\n");
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 2);

    first->Dispose();
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 1);
    // One of the two handles is still open, so the asset has to stay cached.
    EXPECT_TRUE(Platform::Resources::IsCached<TextAsset>("AssetLoader/hello"));
    second->Dispose();
    // Each handle gives back one reference at most: the count goes 2, 1, 0, and the two extra
    // calls change nothing.
    second->Dispose();
    first->Dispose();
    // objectA and objectB still hold the text here; what the last release ends is the loader's
    // entry and the cache entry, not the object the caller keeps.
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
    EXPECT_FALSE(Platform::Resources::IsCached<TextAsset>("AssetLoader/hello")) << "the last release unloads the asset";

    auto again = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/hello", CancellationToken::None());
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 1) << "a later load starts afresh";
    again->Dispose();
}

// The tables name built-in pictures by their file; the file's name and the plain path share one picture.
TEST(AssetLoaderResources, APictureNamedByItsFileLoadsTheSamePicture) {
    Platform::Engine engine;
    LoaderScope scope;
    auto plain = AssetLoader::LoadFromResourcesAsync<Sprite>("AssetLoader/apple", CancellationToken::None());
    // The ".png" is left out of the entry's path, so both handles are counted under
    // "AssetLoader/apple".
    auto named = AssetLoader::LoadFromResourcesAsync<Sprite>("AssetLoader/apple.png", CancellationToken::None());
    auto a = plain->Task();
    auto b = named->Task();
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    ASSERT_TRUE(a.GetResult());
    EXPECT_EQ(b.GetResult(), a.GetResult());
    EXPECT_EQ(ResourcesCount("AssetLoader/apple"), 2) << "one entry for both names";
    // The same text loads as "AssetLoader/hello"; with its file ending the path finds nothing, and
    // the task completes with null rather than failing.
    auto text = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/hello.txt", CancellationToken::None());
    auto c = text->Task();
    ASSERT_TRUE(c.IsCompleted());
    EXPECT_EQ(c.GetResult(), nullptr) << "only picture files are named so";
    for (auto* handle : {plain.get(), named.get()}) handle->Dispose();
    text->Dispose();
}

TEST(AssetLoaderResources, TheOwnersDestructionReleasesHandlesTheCallerDropped) {
    Platform::Engine engine;
    LoaderScope scope;
    Node* owner = Node::Create("owner");
    Holder* holder = owner->AddComponent<Holder>();
    Node* otherOwner = Node::Create("other");

    auto viaComponent = AssetLoader::LoadFromResourcesAsync<TextAsset>(holder, "AssetLoader/hello");
    auto task = viaComponent->Task();
    ASSERT_TRUE(task.IsCompleted());
    // Dropping the handle without Dispose gives nothing back, as the count of 2 below shows; the
    // reference now hangs on the owner alone.
    viaComponent.reset();  // only awaited: the owner gives the reference back
    auto viaNode = AssetLoader::LoadFromResourcesAsync<TextAsset>(otherOwner, "AssetLoader/hello");
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 2);

    // Releases within the call, without a step, unlike Destroy further down.
    Platform::DestroyImmediate(owner);
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), 1);
    EXPECT_TRUE(task.GetResult()) << "the object the caller got is its own to keep";

    // Destroy only takes effect during the step, after which the last reference is gone and the
    // entry with it, hence -1 and not 0.
    Platform::Destroy(otherOwner);
    engine.Step();
    EXPECT_EQ(ResourcesCount("AssetLoader/hello"), -1);
    // The owner has already released this handle, so Dispose must leave the total at 0.
    viaNode->Dispose();
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
}

TEST(AssetLoaderResources, AGoneOwnerFailsTheCallBeforeAnyHandleExists) {
    Platform::Engine engine;
    LoaderScope scope;
    Node* gone = Node::Create("gone");
    Holder* holder = gone->AddComponent<Holder>();
    // No engine step may come between this and the calls below: a destroyed node is freed at the
    // end of its frame, and both raw pointers are passed again.
    Platform::DestroyImmediate(gone);
    EXPECT_THROW(AssetLoader::LoadFromResourcesAsync<TextAsset>(gone, "AssetLoader/hello"), OperationCanceledException);
    EXPECT_THROW(AssetLoader::LoadFromResourcesAsync<TextAsset>(holder, "AssetLoader/hello"), OperationCanceledException);
    // The cast picks the component overload; a bare nullptr would fit the node overload too.
    EXPECT_THROW(AssetLoader::LoadFromResourcesAsync<TextAsset>(static_cast<Platform::Component*>(nullptr), "AssetLoader/hello"),
                 OperationCanceledException);
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);

    // A fired token still gives the object, and the handle is released at once.
    auto fired = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/hello", CancellationToken::Canceled());
    auto task = fired->Task();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    // The handle is still in scope and was not disposed, so the token alone gave the reference
    // back.
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
}

TEST(AssetLoaderResources, AMissingResourceLoadsAsNothingAndIsSharedLikeAnyOther) {
    Platform::Engine engine;
    LoaderScope scope;
    LogRecorder log;
    AssetLoader::LoadAssetInResourcesLogger = log.Make();
    auto first = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/none", CancellationToken::None());
    auto second = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/none", CancellationToken::None());
    auto a = first->Task();
    auto b = second->Task();
    ASSERT_TRUE(a.IsCompleted());
    ASSERT_TRUE(b.IsCompleted());
    // A missing resource is a completed load with a null object, not a fault, so callers have to
    // check the object.
    EXPECT_EQ(a.GetResult(), nullptr);
    EXPECT_EQ(b.GetResult(), nullptr);
    // The empty result is counted like a real one, and both handles must be disposed to clear the
    // entry.
    EXPECT_EQ(ResourcesCount("AssetLoader/none"), 2);
    // Each call finishes before the next one starts, so the reports come in pairs; the caller that
    // joins the entry gets its own start and failure.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start:AssetLoader/none", "failure:AssetLoader/none", "start:AssetLoader/none",
                                                   "failure:AssetLoader/none"}));
    first->Dispose();
    second->Dispose();
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
}

TEST(AssetLoaderResources, JoiningAPathLoadedAsAnotherTypeFailsWithoutKeepingAReference) {
    Platform::Engine engine;
    LoaderScope scope;
    LogRecorder log;
    AssetLoader::LoadAssetInResourcesLogger = log.Make();
    auto sprite = AssetLoader::LoadFromResourcesAsync<Sprite>("AssetLoader/apple", CancellationToken::None());
    // The path already has an entry holding a sprite. The call itself does not throw; the mismatch
    // is reported through the task.
    auto text = AssetLoader::LoadFromResourcesAsync<TextAsset>("AssetLoader/apple", CancellationToken::None());
    auto spriteTask = sprite->Task();
    auto textTask = text->Task();
    ASSERT_TRUE(spriteTask.IsCompleted());
    EXPECT_TRUE(spriteTask.GetResult());
    ASSERT_TRUE(textTask.IsCompleted());
    EXPECT_EQ(textTask.Status(), TaskStatus::Faulted);
    EXPECT_THROW(textTask.GetResult(), MyProject::InvalidCastException);
    // Only the sprite's reference is left, as the failed join has already given its own back.
    EXPECT_EQ(ResourcesCount("AssetLoader/apple"), 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start:AssetLoader/apple", "success:AssetLoader/apple", "start:AssetLoader/apple"}))
        << "a type error is neither success, failure nor cancellation";
    // Disposing the failed handle must not take the sprite's reference, so the count stays at 1.
    text->Dispose();
    EXPECT_EQ(ResourcesCount("AssetLoader/apple"), 1);
    sprite->Dispose();
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
}

TEST(AssetLoaderResources, LoadAllGivesOneObjectPerPathInOrderBoundToTheOwner) {
    Platform::Engine engine;
    LoaderScope scope;
    Node* owner = Node::Create("owner");
    Holder* holder = owner->AddComponent<Holder>();
    // An empty list completes at once with an empty result.
    auto empty = AssetLoader::LoadAllFromResourcesAsync<TextAsset>(holder, {});
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.GetResult().empty());

    // The missing path sits in the middle on purpose: its null must keep index 1, so that results
    // still match their paths by position.
    auto all = AssetLoader::LoadAllFromResourcesAsync<TextAsset>(holder, {"AssetLoader/other", "AssetLoader/none", "AssetLoader/hello"});
    ASSERT_TRUE(all.IsCompleted());
    auto objects = all.GetResult();
    ASSERT_EQ(objects.size(), 3u);
    ASSERT_TRUE(objects[0]);
    EXPECT_EQ(objects[0]->text(), "other\n");
    EXPECT_EQ(objects[1], nullptr);
    ASSERT_TRUE(objects[2]);
    EXPECT_EQ(objects[2]->text(), "hello\n");
    // The missing path counts too, so three paths make three references.
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 3);
    // LoadAll returns only a task and no handles, so the owner is what releases these references.
    Platform::DestroyImmediate(owner);
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
}

// Asset bundles -----------------------------------------------------------------------------------------

class AssetLoaderBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        MyProject::AssetLoaderHooks::Install();
        // Bundles are read as plain files by default; the asset pack test switches this on for
        // itself.
        MyProject::AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = MyProject::AssetBundleManager::InitializeAsync(holder);
        ASSERT_TRUE(init.IsCompleted());
        // A failed task counts as completed as well; reading the result throws if the
        // initialization went wrong.
        init.GetResult();
    }
    // Runs before the members are destroyed. Destroying the owners first releases the handles a
    // test left open, and only then must each count be 0; a remaining count means a leaked
    // reference.
    void TearDown() override {
        // Weak handles: a node destroyed by the test is freed at the end of its frame.
        for (const auto& ref : {ownerRef, otherOwnerRef})
            if (auto* n = ref.Get()) Platform::DestroyImmediate(n);
        EXPECT_EQ(AssetLoader::LoadAssetInAssetBundleReferenceCount(), 0);
        EXPECT_EQ(AssetLoader::LoadAssetBundleInStreamingAssetsReferenceCount(), 0);
        EXPECT_EQ(AssetLoader::LoadAssetBundleInAssetPackReferenceCount(), 0);
        EXPECT_TRUE(Platform::AssetBundle::GetAllLoadedAssetBundles().empty()) << "every bundle goes with its last handle";
    }
    // Tells whether the task finished within the limit. Cancelled and failed tasks count as
    // finished too, so tests look at Status or the result afterwards.
    template <class T>
    bool Finish(const Platform::Task<T>& t) {
        // Bundle assets decode on worker threads: frames are stepped (not slept) until they are in.
        return engine.RunUntil([&] { return t.IsCompleted(); }, 1'000'000);
    }
    // Plain bundle files are listed under their full file path, unlike asset packs, which are
    // listed by name only.
    int BundleCount(const std::string& name) { return CountOf(AssetLoader::LoadAssetBundleInStreamingAssetsReferenceList(), folder.BundlePath(name)); }

    // The order of the members matters: the engine comes first because the bundle settings that
    // the folder writes belong to it, and because the nodes are created in it.
    Platform::Engine engine;
    LoaderScope scope;
    BundleFolder folder;
    Node* owner = Node::Create("owner");
    Holder* holder = owner->AddComponent<Holder>();
    Node* otherOwner = Node::Create("other");
    // Tests may destroy either node, which leaves the raw pointers above unusable; TearDown asks
    // these references instead and skips a node that is gone.
    Platform::Ref<Node> ownerRef{owner};
    Platform::Ref<Node> otherOwnerRef{otherOwner};
};

TEST_F(AssetLoaderBundleTest, TwoAssetsOfOneBundleShareTheBundleUntilBothAreReleased) {
    auto apple = AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png");
    auto banana = AssetLoader::LoadFromAssetBundleAsync<Sprite>(otherOwner, "Sprite/banana.png");
    auto appleTask = apple->Task();
    auto bananaTask = banana->Task();
    EXPECT_FALSE(appleTask.IsCompleted()) << "an asset from a bundle never arrives in the frame it was asked for";
    // The bundle is counted from the moment of the call, before either asset has arrived.
    EXPECT_EQ(BundleCount("sprites"), 2) << "one bundle file load, one reference per asset handle";
    ASSERT_TRUE(Finish(appleTask));
    ASSERT_TRUE(Finish(bananaTask));
    ASSERT_TRUE(appleTask.GetResult());
    ASSERT_TRUE(bananaTask.GetResult());
    EXPECT_NE(appleTask.GetResult(), bananaTask.GetResult());
    EXPECT_EQ(AssetCount("Sprite/apple.png"), 1);
    auto bundles = Platform::AssetBundle::GetAllLoadedAssetBundles();
    // Two assets were loaded, yet only one bundle is open, so the second load joined the first
    // one's bundle.
    ASSERT_EQ(bundles.size(), 1u);

    apple->Dispose();
    EXPECT_EQ(AssetCount("Sprite/apple.png"), -1);
    EXPECT_EQ(BundleCount("sprites"), 1);
    // The banana still holds the bundle; closing it with the apple would take it away from an
    // asset in use.
    EXPECT_TRUE(bundles[0]->IsLoaded());
    banana->Dispose();
    EXPECT_EQ(BundleCount("sprites"), -1);
    EXPECT_FALSE(bundles[0]->IsLoaded());
}

TEST_F(AssetLoaderBundleTest, AMissingBundleLoadsAsNothingAndAnUnknownPathFailsAtTheCall) {
    LogRecorder log;
    AssetLoader::LoadAssetInAssetBundleLogger = log.Make();
    // Removed after the index was written, so the path is still known and the load starts. That is
    // why it ends with null instead of throwing at the call.
    std::filesystem::remove(folder.BundlePath("texts"));
    auto stage = AssetLoader::LoadFromAssetBundleAsync<TextAsset>(holder, "TextAsset/stage.txt");
    auto task = stage->Task();
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.GetResult(), nullptr);
    const std::string full = kBase + "/TextAsset/stage.txt";
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start:" + full, "failure:" + full}));
    stage->Dispose();

    // An unlisted file, a wrong letter case and a missing file ending: bundle paths must match the
    // index exactly, unlike picture names in the resources.
    for (const char* unknown : {"TextAsset/none.txt", "sprite/apple.png", "Sprite/apple"}) {
        EXPECT_THROW(AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, unknown), Platform::KeyNotFoundException) << unknown;
    }
    // The stage handle was disposed above, so 0 also shows that the three refused calls left no
    // bundle reference behind.
    EXPECT_EQ(AssetLoader::LoadAssetBundleInStreamingAssetsReferenceCount(), 0);
}

TEST_F(AssetLoaderBundleTest, TheFirstOwnersDestructionDuringTheLoadCancelsEveryoneWaiting) {
    LogRecorder log;
    AssetLoader::LoadAssetInAssetBundleLogger = log.Make();
    auto first = AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png");
    // Joins the load that is still running, under another owner that stays alive.
    auto joined = AssetLoader::LoadFromAssetBundleAsync<Sprite>(otherOwner, "Sprite/apple.png");
    auto firstTask = first->Task();
    auto joinedTask = joined->Task();
    EXPECT_EQ(AssetCount("Sprite/apple.png"), 1) << "a waiting caller is counted only once the asset is in";
    // The shared load is tied to the first caller's owner, so its end also cancels the second
    // caller, whose own owner still exists.
    Platform::DestroyImmediate(owner);
    ASSERT_TRUE(Finish(firstTask));
    ASSERT_TRUE(Finish(joinedTask));
    EXPECT_EQ(firstTask.Status(), TaskStatus::Canceled);
    EXPECT_EQ(joinedTask.Status(), TaskStatus::Canceled);
    // Neither handle was disposed; the cancellation itself removed the entry.
    EXPECT_EQ(AssetCount("Sprite/apple.png"), -1);
    EXPECT_EQ(BundleCount("sprites"), -1) << "a failed handle gives its bundle back at once";
    const std::string full = kBase + "/Sprite/apple.png";
    // Both starts come first because the load is still running when the second caller joins; each
    // caller then gets its own cancel report.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start:" + full, "start:" + full, "cancel:" + full, "cancel:" + full}));

    // The cancelled entry is gone, so this call starts a new load instead of joining the old one
    // and being cancelled with it.
    auto later = AssetLoader::LoadFromAssetBundleAsync<Sprite>(otherOwner, "Sprite/apple.png");
    auto laterTask = later->Task();
    ASSERT_TRUE(Finish(laterTask));
    EXPECT_TRUE(laterTask.GetResult()) << "the path loads afresh";
}

TEST_F(AssetLoaderBundleTest, DisposingAHandleDuringItsLoadReleasesAtOnceAndNothingMoreLater) {
    auto first = AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png");
    auto joined = AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png");
    auto firstTask = first->Task();
    auto joinedTask = joined->Task();
    // The joined caller is not counted yet, so the entry falls from 1 to nothing although someone
    // is still waiting.
    first->Dispose();
    EXPECT_EQ(AssetCount("Sprite/apple.png"), -1) << "the only reference went with the handle";
    EXPECT_EQ(joinedTask.Status(), TaskStatus::Canceled) << "callers waiting on it are cancelled";

    // Starts before the first task has been waited for, so the old load may end while a new entry
    // exists under the same path.
    auto newer = AssetLoader::LoadFromAssetBundleAsync<Sprite>(otherOwner, "Sprite/apple.png");
    auto newerTask = newer->Task();
    ASSERT_TRUE(Finish(firstTask));
    ASSERT_TRUE(Finish(newerTask));
    EXPECT_EQ(firstTask.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(newerTask.GetResult());
    EXPECT_EQ(AssetCount("Sprite/apple.png"), 1) << "the newer entry is untouched by the old handle";
    EXPECT_EQ(BundleCount("sprites"), 1);
    // The old handle shares its path with the newer entry, so a release that went by path alone
    // would take the newer reference.
    first->Dispose();
    EXPECT_EQ(AssetCount("Sprite/apple.png"), 1);
}

TEST_F(AssetLoaderBundleTest, AssetPacksAreKeyedByTheBundlesFileName) {
    // SetUp turned this off; from here on bundles are looked up under the pack root and counted in
    // the asset pack list.
    MyProject::AssetBundleSetting::SetIsUseAssetPack(true);
    std::filesystem::path packs = folder.dir / "packs";
    std::filesystem::create_directories(packs);
    // Only "sprites" is copied, so "texts" is in the index but has no pack, which the second half
    // of the test needs.
    std::filesystem::copy_file(folder.BundlePath("sprites"), packs / "sprites");
    // The scope remembers the earlier root and puts it back after the test.
    Platform::AssetPacks::SetRoot(packs.string());

    auto apple = AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png");
    auto task = apple->Task();
    // The key is just "sprites", not the full path of the copied file.
    EXPECT_EQ(CountOf(AssetLoader::LoadAssetBundleInAssetPackReferenceList(), "sprites"), 1);
    EXPECT_EQ(AssetLoader::LoadAssetBundleInStreamingAssetsReferenceCount(), 0);
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.GetResult());

    auto stage = AssetLoader::LoadFromAssetBundleAsync<TextAsset>(holder, "TextAsset/stage.txt");
    auto stageTask = stage->Task();
    ASSERT_TRUE(Finish(stageTask));
    EXPECT_EQ(stageTask.GetResult(), nullptr) << "a pack that is not there gives no bundle";
    apple->Dispose();
    stage->Dispose();
    EXPECT_EQ(AssetLoader::LoadAssetBundleInAssetPackReferenceCount(), 0);
}

TEST_F(AssetLoaderBundleTest, LoadAllKeepsPathOrderAndGoesWithTheOwner) {
    auto empty = AssetLoader::LoadAllFromAssetBundleAsync<Sprite>(holder, {});
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.GetResult().empty());

    // Banana is asked for first, so the result has to follow the request.
    auto all = AssetLoader::LoadAllFromAssetBundleAsync<Sprite>(holder, {"Sprite/banana.png", "Sprite/apple.png"});
    ASSERT_TRUE(Finish(all));
    auto objects = all.GetResult();
    ASSERT_EQ(objects.size(), 2u);
    // LoadAll gives objects without names, so the same paths are loaded again one by one to have
    // known objects to compare with.
    auto apple = AssetLoader::LoadFromAssetBundleAsync<Sprite>(otherOwner, "Sprite/apple.png");
    auto banana = AssetLoader::LoadFromAssetBundleAsync<Sprite>(otherOwner, "Sprite/banana.png");
    auto appleTask = apple->Task();
    auto bananaTask = banana->Task();
    ASSERT_TRUE(Finish(appleTask));
    ASSERT_TRUE(Finish(bananaTask));
    EXPECT_EQ(objects[0], bananaTask.GetResult());
    EXPECT_EQ(objects[1], appleTask.GetResult());
    // One reference comes from LoadAll and one from the single load.
    EXPECT_EQ(AssetCount("Sprite/apple.png"), 2);
    // Each asset handle holds its own bundle reference: two assets with two handles each make 4.
    EXPECT_EQ(BundleCount("sprites"), 4);
    Platform::DestroyImmediate(owner);
    EXPECT_EQ(AssetCount("Sprite/apple.png"), 1) << "the handles LoadAll made go with its owner";
    // The two handles of the other owner remain, one for each picture.
    EXPECT_EQ(BundleCount("sprites"), 2);
}

TEST_F(AssetLoaderBundleTest, WithoutTheBundlePathHookABundleLoadIsAnError) {
    // Takes away what SetUp installed. Outside the editor the loader then has no way to find a
    // bundle, so the call throws and no reference is kept.
    AssetLoader::OnGetAssetBundlePathFromAssetPath = nullptr;
    AssetLoader::OnIsUseAssetBundleInEditor = nullptr;
    AssetLoader::OnGetAssetInAssetBundleBasePath = nullptr;
    AssetLoader::OnIsUseAssetPack = nullptr;
    EXPECT_THROW(AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png"), Platform::InvalidOperationException);
    EXPECT_EQ(AssetLoader::LoadAssetInAssetBundleReferenceCount(), 0);

    // A development run without bundles reads the development source, which has nothing in this build.
    AssetLoader::IsEditor = true;
    // Needs IsEditor to be set first: the same call threw above, and now completes at once with
    // null.
    auto dev = AssetLoader::LoadFromAssetBundleAsync<Sprite>(holder, "Sprite/apple.png");
    auto task = dev->Task();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), nullptr);
    // With no base path hook nothing stands before the slash. The null result is still counted, so
    // the handle has to be disposed.
    EXPECT_EQ(CountOf(AssetLoader::LoadAssetInAssetDatabaseReferenceList(), "/Sprite/apple.png"), 1);
    dev->Dispose();
    EXPECT_EQ(AssetLoader::LoadAssetInAssetDatabaseReferenceCount(), 0);
}
