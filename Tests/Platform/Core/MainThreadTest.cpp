/*
 * Checks that a live Engine ties object creation, destruction and resource loading to its own
 * thread, and that other threads are free when no Engine exists. ThrownElsewhere runs a call on a
 * second thread and hands back the exception text, so the tests compare strings rather than let an
 * exception cross threads. One test expects refusals that leave the tree and the cache untouched,
 * the next repeats such calls on the engine's thread, and the last watches the rule come and go
 * with the Engine's lifetime.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <thread>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Resources/ResourcesTestSupport.h"

using namespace Platform;

namespace {

// What the call threw on another thread: empty when it did not throw.
std::string ThrownElsewhere(const std::function<void()>& call) {
    // The other thread writes this string and the caller reads it only after join, which orders
    // the two accesses without a lock.
    std::string what;
    std::thread other([&] {
        try {
            call();
        } catch (const InvalidOperationException& e) {
            what = e.what();
        } catch (const std::exception& e) {
            // An exception leaving a std::thread function ends the process, so other failures
            // become text too. The prefix keeps one with an empty message from looking like no
            // throw.
            what = std::string("another failure: ") + e.what();
        }
    });
    other.join();
    return what;
}

struct Probe : Component {};

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, whose refusals cannot be expected without
        // the checks.
        if (!MainThread::kChecked) GTEST_SKIP() << "built without thread checks";
    }
    ResourcesTest::RootScope m_root;
};

TEST_F(MainThreadTest, EngineObjectsRefuseOtherThreadsAndChangeNothing) {
    Engine engine;
    Node* kept = Node::Create("kept");
    Node* child = Node::Create("child", kept);
    auto* component = child->AddComponent<Probe>();
    struct Case {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"Node creation", [] { Node::Create("elsewhere"); }},
        {"Node creation", [&] { Node::Create("elsewhere", kept); }},
        {"Node destruction", [&] { Destroy(child); }},
        {"Node destruction", [&] { DestroyImmediate(child); }},
        {"Component destruction", [&] { Destroy(component); }},
        {"Component destruction", [&] { DestroyImmediate(component); }},
        {"Resources.Load", [] { (void)Resources::Load<TextAsset>("Text/bom"); }},
        {"Resources.LoadAsync", [] { Resources::LoadAsync<TextAsset>("Text/bom").Forget(); }},
        {"AssetBundle.LoadFromFile", [] { (void)AssetBundle::LoadFromFile("no-such.bundle"); }},
    };
    for (const Case& c : cases) {
        const std::string what = ThrownElsewhere(c.call);
        EXPECT_NE(what.find(c.operation), std::string::npos) << c.operation << ": " << what;
        EXPECT_NE(what.find("main thread"), std::string::npos) << c.operation << ": " << what;
    }
    // Destroy takes effect during a frame, so a destruction queued despite the refusal would show
    // up only after this step.
    engine.Step();
    EXPECT_EQ(kept->ChildCount(), 1);
    EXPECT_FALSE(IsNull(child));
    EXPECT_FALSE(IsNull(component));
    EXPECT_FALSE(Resources::IsCached<TextAsset>("Text/bom")) << "nothing was loaded off the main thread";
}

TEST_F(MainThreadTest, TheEnginesOwnThreadMayDoAllOfIt) {
    Engine engine;
    Node* kept = Node::Create("kept");
    Node* child = Node::Create("child", kept);
    EXPECT_NE(Resources::Load<TextAsset>("Text/bom"), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile("no-such.bundle"), nullptr);
    DestroyImmediate(child);
    EXPECT_EQ(kept->ChildCount(), 0);
    Destroy(kept);
    engine.Step();
    EXPECT_TRUE(IsNull(kept));
}

TEST_F(MainThreadTest, WithoutARunningEngineAnyThreadMay) {
    EXPECT_EQ(ThrownElsewhere([] { (void)Resources::Load<TextAsset>("Text/bom"); }), "");
    EXPECT_TRUE(ThrownElsewhere([] { MainThread::Require("Anything"); }).empty());
    {
        // The inner block ends the Engine's life before the last check.
        Engine engine;
        EXPECT_FALSE(ThrownElsewhere([] { MainThread::Require("Anything"); }).empty());
    }
    EXPECT_TRUE(ThrownElsewhere([] { MainThread::Require("Anything"); }).empty()) << "the engine's end frees the other threads again";
}

}  // namespace
