/*
 * These tests register a component in a slot picked by a key type and read it back, checking when
 * the slot empties. Set stores the instance together with the node that registers it, and Get
 * returns the instance or null. Apart from the no-engine check, each test builds an Engine before
 * it makes nodes, and the end of that engine's scope leaves the next case with an empty slot.
 */
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include <gtest/gtest.h>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

class Service final : public Platform::Component {};
// Two front doors over the same type keep separate slots.
struct FrontA;
// Both keys stay incomplete because they serve only as template arguments.
struct FrontB;
using SlotA = InstanceSlot<FrontA, Service>;
using SlotB = InstanceSlot<FrontB, Service>;

// Call this only while an Engine exists. The component belongs to the new node, so destroying that
// node ends the returned pointer's life as well.
Service* MakeService(const char* name) { return Platform::Node::Create(name)->AddComponent<Service>(); }

TEST(InstanceSlot, EmptiesOnlyWhenTheNodeThatRegisteredTheLiveInstanceGoes) {
    struct Case {
        const char* what;
        bool replaceFromOtherNode;  // a second registration, from another node, before the destruction
        bool destroyFirstNode;
        // With both flags false, the slot must hold the second instance, which the last check of
        // the loop confirms.
        bool expectFirst, expectEmpty;
    };
    // In the third case Second replaces First and then First's node dies. The slot must ignore
    // that destruction, because the live registration belongs to the other node.
    for (const Case& c : {Case{"the registering node is destroyed", false, true, false, true},
                          Case{"another node is destroyed", false, false, true, false},
                          Case{"a replaced registration's node is destroyed", true, true, false, false}}) {
        SCOPED_TRACE(c.what);
        Platform::Engine engine;
        Service* first = MakeService("First");
        Platform::Node* owner = first->GetNode();
        SlotA::Set(owner, first);
        Service* second = MakeService("Second");
        if (c.replaceFromOtherNode) SlotA::Set(second->GetNode(), second);
        // No frame is stepped before the checks, so the destruction has to take effect
        // immediately.
        Platform::DestroyImmediate(c.destroyFirstNode ? owner : second->GetNode());
        EXPECT_EQ(SlotA::Get() == nullptr, c.expectEmpty);
        if (c.expectFirst) {
            EXPECT_EQ(SlotA::Get(), first);
        }
        if (c.replaceFromOtherNode) {
            EXPECT_EQ(SlotA::Get(), second);
        }
    }
}

TEST(InstanceSlot, KeysKeepSeparateSlotsOfOneType) {
    Platform::Engine engine;
    Service* a = MakeService("A");
    SlotA::Set(a->GetNode(), a);
    EXPECT_EQ(SlotA::Get(), a);
    EXPECT_EQ(SlotB::Get(), nullptr);
}

TEST(InstanceSlot, EachEngineHasItsOwnSlotAndNoEngineFindsNothing) {
    EXPECT_EQ(SlotA::Get(), nullptr) << "no engine runs";
    Platform::Engine outer;
    Service* first = MakeService("Outer");
    SlotA::Set(first->GetNode(), first);
    {
        // While the inner engine lives it is the one that slots consult; when its block ends,
        // lookups go to the outer engine again.
        Platform::Engine inner;
        EXPECT_EQ(SlotA::Get(), nullptr) << "a second engine starts empty";
        Service* second = MakeService("Inner");
        SlotA::Set(second->GetNode(), second);
        EXPECT_EQ(SlotA::Get(), second);
    }
    EXPECT_EQ(SlotA::Get(), first) << "the inner engine's registration and teardown leave the outer slot alone";
}

TEST(InstanceSlot, RegistrationWithoutNodeLastsUntilTheInstanceGoes) {
    Platform::Engine engine;
    Service* service = MakeService("Unowned");
    // With a null owner, the instance's own lifetime decides when the slot empties.
    SlotA::Set(nullptr, service);
    EXPECT_EQ(SlotA::Get(), service);
    Platform::DestroyImmediate(service->GetNode());
    EXPECT_EQ(SlotA::Get(), nullptr);
}

}  // namespace
}  // namespace MyProject
