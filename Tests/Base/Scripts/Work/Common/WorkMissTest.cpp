/*
 * Checks the miss counter kept for the running engine, and the wait that decides whether an answer
 * may go on after a voice. The first test nests and replaces engines to show which counter a miss
 * reaches. The second destroys nodes while the voice is pending, then completes the voice and
 * steps a frame to read the verdict.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {
namespace {

// An empty component, used for its lifetime alone.
class Piece final : public Platform::Component {};

struct Counter final : IWorkMissCounter {
    void Miss() override { ++misses; }
    int misses = 0;
};

// Count() reaches the counter set in the running engine, one miss a call; a counter that leaves
// only takes itself out, and every engine starts with none.
TEST(WorkMiss, CountReachesTheCounterOfTheRunningEngineOnly) {
    // Declared outside the engines so that the counters outlive them and can still be read
    // afterwards.
    Counter host, other;
    {
        Platform::Engine engine;
        // With no counter set, a miss is simply dropped.
        WorkMiss::Count();
        EXPECT_EQ(WorkMiss::Counter(), nullptr);
        WorkMiss::Enter(host);
        WorkMiss::Count();
        WorkMiss::Count();
        EXPECT_EQ(host.misses, 2);
        {
            Platform::Engine inner;
            WorkMiss::Count();
            EXPECT_EQ(host.misses, 2) << "an engine made inside hears none of the outer's misses";
            WorkMiss::Enter(other);
            WorkMiss::Count();
            EXPECT_EQ(other.misses, 1);
        }
        // The inner engine is gone and the outer one is running again with its own counter, so
        // leaving with the other counter must not remove the host.
        WorkMiss::Leave(other);
        EXPECT_EQ(WorkMiss::Counter(), &host) << "a counter that is not the one set leaves nothing";
        WorkMiss::Count();
        EXPECT_EQ(host.misses, 3);
        WorkMiss::Leave(host);
        WorkMiss::Count();
        EXPECT_EQ(host.misses, 3);
        // Set again without a matching Leave, so the engine ends with a counter still in place and
        // the next engine can be checked for leftovers.
        WorkMiss::Enter(host);
    }
    Platform::Engine next;
    EXPECT_EQ(WorkMiss::Counter(), nullptr) << "the counter went with its engine";
    EXPECT_NO_THROW(WorkMiss::Leave(host));
    EXPECT_EQ(other.misses, 1);
}

// The voice before a miss: the answer goes on only while its owner and its parts stand.
TEST(WorkMiss, StandsAfterAVoiceOnlyWhileTheOwnerAndItsPartsStand) {
    struct Case {
        std::string name;
        bool destroyOwner;
        bool destroyPart;
        bool stands;
    };
    const std::vector<Case> cases{
        {"both stand", false, false, true},
        {"the child left the work", true, false, false},
        {"the tapped part went", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine engine;
        Platform::Node* owner = Platform::Node::Create("task");
        Platform::Node* part = Platform::Node::Create("button");
        // The button is a child of the task, so destroying the owner takes the part with it, while
        // destroying the part leaves the owner standing.
        part->SetParent(owner);
        const Platform::Component* ownerComponent = owner->AddComponent<Piece>();
        const Platform::Component* partComponent = part->AddComponent<Piece>();
        Platform::TaskCompletionSource<> voice;
        Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(ownerComponent, voice.GetTask(), {partComponent});
        EXPECT_FALSE(heard.IsCompleted());
        // The nodes go while the voice is still pending, so the verdict has to reflect their state
        // when the voice ends, not when the wait began.
        if (c.destroyPart) Platform::DestroyImmediate(part);
        if (c.destroyOwner) Platform::DestroyImmediate(owner);
        voice.TrySetResult();
        engine.Step();
        ASSERT_TRUE(heard.IsCompleted());
        EXPECT_EQ(heard.GetResult(), c.stands);
    }
}

}  // namespace
}  // namespace MyProject
