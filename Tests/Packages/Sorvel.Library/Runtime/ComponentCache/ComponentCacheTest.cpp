/*
 * Checks four small caches that look up a component for an owner and keep what they find. They
 * differ in whether they also search the children and whether they add a component when none is
 * found. Tests call Get repeatedly on one cache and change the nodes in between, which shows when
 * a search is repeated and when the stored result is returned. Get takes either a component or its
 * node, and null arguments are covered last.
 */
#include <gtest/gtest.h>

#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentInChildrenCache.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentInChildrenOrAddCache.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetOrAddComponentCache.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

using namespace Sorvel;

namespace {

// Not derived from the component type, so finding it means matching a component by an interface it
// also implements.
struct IGraphic {
    virtual ~IGraphic() = default;
    virtual int Id() const = 0;
};
struct Graphic final : Platform::Component, IGraphic {
    int Id() const override { return 7; }
};
struct Collider final : Platform::Component {};
struct Owner final : Platform::Component {};

class ComponentCacheTest : public ::testing::Test {
protected:
    // The order of these members matters: the node needs a running engine, and the owner needs the
    // node.
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("node");
    Owner* owner = node->AddComponent<Owner>();
};

}  // namespace

TEST_F(ComponentCacheTest, AFailedLookupSearchesAgainAndAFoundOneIsKeptEvenWhenDestroyed) {
    GetComponentCache<Collider> cache;
    // A miss is not stored, so the component added next is found by the same cache.
    EXPECT_FALSE(cache.Get(owner));
    auto* collider = node->AddComponent<Collider>();
    EXPECT_EQ(cache.Get(owner).Get(), collider);

    Platform::DestroyImmediate(collider);
    // A live replacement is now on the node, but the cache does not look again and keeps returning
    // the destroyed first one.
    node->AddComponent<Collider>();
    const auto& kept = cache.Get(owner);
    EXPECT_FALSE(kept);  // the engine's null test counts it as null
    EXPECT_TRUE(kept.IsDestroyed());
    // Raw gives the stored address without the null test. Only the address is compared; the
    // destroyed object is not read.
    EXPECT_EQ(kept.Raw(), collider);
}

TEST_F(ComponentCacheTest, InterfacesCanBeLookedUp) {
    node->AddComponent<Graphic>();
    GetComponentCache<IGraphic> cache;
    ASSERT_TRUE(cache.Get(node));
    EXPECT_EQ(cache.Get(node)->Id(), 7);
}

TEST_F(ComponentCacheTest, GetOrAddAddsExactlyOnce) {
    GetOrAddComponentCache<Collider> cache;
    Collider* first = cache.Get(owner).Get();
    ASSERT_NE(first, nullptr);
    // Asking through the node instead of the owner uses the same stored result, so no second
    // component is added.
    EXPECT_EQ(cache.Get(node).Get(), first);
    EXPECT_EQ(node->GetComponents<Collider>().size(), 1u);
}

TEST_F(ComponentCacheTest, GetOrAddKeepsAnExistingComponent) {
    auto* existing = node->AddComponent<Collider>();
    GetOrAddComponentCache<Collider> cache;
    EXPECT_EQ(cache.Get(owner).Get(), existing);
    EXPECT_EQ(node->GetComponents<Collider>().size(), 1u);
}

TEST_F(ComponentCacheTest, InChildrenOrAddTakesAChildsComponentOrAddsToTheNodeItself) {
    Platform::Node* child = Platform::Node::Create("child", node);
    auto* onChild = child->AddComponent<Graphic>();
    GetComponentInChildrenOrAddCache<Graphic> found;
    EXPECT_EQ(found.Get(owner).Get(), onChild);
    // The child's component was enough, so nothing was added to the node.
    EXPECT_EQ(node->GetComponent<Graphic>(), nullptr);

    GetComponentInChildrenOrAddCache<Collider> added;
    Collider* collider = added.Get(owner).Get();
    ASSERT_NE(collider, nullptr);
    // With no match on the node or below it, the new component goes on the node that was asked,
    // not on the child.
    EXPECT_EQ(collider->GetNode(), node);
    EXPECT_EQ(child->GetComponent<Collider>(), nullptr);
}

TEST_F(ComponentCacheTest, InChildrenSearchesInactiveDescendantsUnlessTold) {
    Platform::Node* child = Platform::Node::Create("child", node);
    Platform::Node* grandchild = Platform::Node::Create("grandchild", child);
    auto* hidden = grandchild->AddComponent<Collider>();
    // The grandchild itself stays active and is hidden only through its parent, so the search has
    // to judge activity by the whole chain.
    child->SetActive(false);

    GetComponentInChildrenCache<Collider> activeOnly;
    // Passing false skips inactive nodes. That miss is not stored, so the next call on the same
    // cache can still find the component.
    EXPECT_FALSE(activeOnly.Get(node, false));
    EXPECT_EQ(activeOnly.Get(node).Get(), hidden);  // the default includes inactive ones

    GetComponentInChildrenCache<Collider> byOwner;
    EXPECT_EQ(byOwner.Get(owner).Get(), hidden);
}

TEST_F(ComponentCacheTest, InChildrenPrefersTheNodeItself) {
    Platform::Node* child = Platform::Node::Create("child", node);
    // The child gets its component first, so the result below cannot come from the order of
    // adding.
    child->AddComponent<Collider>();
    auto* own = node->AddComponent<Collider>();
    GetComponentInChildrenCache<Collider> cache;
    EXPECT_EQ(cache.Get(node).Get(), own);
}

TEST_F(ComponentCacheTest, NoOwnerFailsAlwaysButNoNodeOnlyWhenSearching) {
    const Platform::Component* noOwner = nullptr;
    Platform::Node* noNode = nullptr;
    node->AddComponent<Collider>();

    GetComponentCache<Collider> plain;
    // Nothing is stored yet, so a search is needed, and it fails without a node.
    EXPECT_THROW(plain.Get(noNode), Platform::NullReferenceException);
    ASSERT_TRUE(plain.Get(node));
    // After the hit above, the stored result is returned without using the node.
    EXPECT_TRUE(plain.Get(noNode));
    // A null owner throws even though this cache already holds a result.
    EXPECT_THROW(plain.Get(noOwner), Platform::NullReferenceException);

    GetOrAddComponentCache<Collider> adding;
    // This cache and the two below are new, so their calls have no stored result to fall back on.
    EXPECT_THROW(adding.Get(noNode), Platform::NullReferenceException);
    EXPECT_THROW(adding.Get(noOwner), Platform::NullReferenceException);
    GetComponentInChildrenCache<Collider> children;
    EXPECT_THROW(children.Get(noOwner), Platform::NullReferenceException);
    GetComponentInChildrenOrAddCache<Collider> childrenAdding;
    EXPECT_THROW(childrenAdding.Get(noNode), Platform::NullReferenceException);
}
