/*
 * Checks draw order without a graphics device, first on a bare DrawList, then on the sorting layer
 * table, then through RenderSystem::Collect. Sorting fills a separate array of item indices, so
 * items are read as Items()[order[i]]. The layer table is shared by the whole process, which is
 * why the test that changes it also has to reset it.
 */
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/SortingLayer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"

using namespace Platform;

namespace {
// Resets the table in a destructor, so that it also happens when a test returns early. Default
// remains even after an empty list is set.
struct SortingLayersGuard {
    ~SortingLayersGuard() { SortingLayer::SetLayers({}); }
};
}  // namespace

// Keys are compared from left to right: layer, then order, then distance with the farthest first,
// then sequence. The last key shows that layer wins over order, since -9 in layer 1 still draws
// after 2 in layer 0. Two keys tie down to the sequence, where 1 goes before 2.
TEST(DrawList, SortsByLayerOrderDistanceThenSequence) {
    DrawList list;
    struct Key {
        int layer, order;
        float distance;
        uint64_t sequence;
    };
    // Listed in the expected draw order, added shuffled.
    const Key keys[] = {{0, -1, 0, 9}, {0, 0, 5, 3}, {0, 0, 1, 1}, {0, 0, 1, 2}, {0, 2, 100, 0}, {1, -9, 50, 7}};
    const int shuffled[] = {3, 5, 0, 4, 2, 1};
    const Vertex v[3] = {};
    const uint32_t tri[3] = {0, 1, 2};
    for (int i : shuffled) {
        DrawItem item;
        item.sortingLayerValue = keys[i].layer;
        item.sortingOrder = keys[i].order;
        item.distance = keys[i].distance;
        item.sequence = keys[i].sequence;
        // The key's address serves as an identity tag, compared after sorting to see which item
        // landed where.
        item.owner = &keys[i];
        list.Add(item, v, tri);
    }
    std::vector<uint32_t> order;
    list.Sort(order);
    ASSERT_EQ(order.size(), 6u);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(list.Items()[order[i]].owner, &keys[i]) << "position " << i;
    // Indices are rebased onto the list's vertex array.
    EXPECT_EQ(list.Indices()[3], 3u);
    // Items keep their insertion order after Sort, so item 1 is the second one added and its
    // vertices start after the first triangle's three.
    EXPECT_EQ(list.Items()[1].firstVertex, 3u);
}

// An id stays with a layer's name, while its value is its position in the current table and
// changes with it.
TEST(SortingLayer, TableKeepsIdsAndDefaultAlwaysExists) {
    SortingLayersGuard guard;
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    SortingLayer::SetLayers({"Background", "Default", "UI"});
    int background = SortingLayer::NameToID("Background");
    int ui = SortingLayer::NameToID("UI");
    EXPECT_NE(background, 0);
    EXPECT_NE(ui, background);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(background), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(0), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 2);

    // Default is missing here and gets put in front, so UI moves from value 2 to 1 but keeps its
    // id.
    SortingLayer::SetLayers({"UI", "Background"});
    EXPECT_EQ(SortingLayer::NameToID("UI"), ui) << "a layer keeps its id";
    EXPECT_EQ(SortingLayer::layers().front().name, "Default") << "Default is added when missing";
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(ui), 1);
    // An unknown name yields 0, the same id as Default.
    EXPECT_EQ(SortingLayer::NameToID("Nope"), 0);
    EXPECT_EQ(SortingLayer::IDToName(12345), "");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(12345), SortingLayer::GetLayerValueFromID(0)) << "unknown sorts as Default";
}

TEST(RenderSystem, CollectsOnlyVisibleRenderersForACameraWithoutADevice) {
    Engine engine;
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    // Clears bit 3 only, which hides the "Culled" node's layer from this camera.
    camera->SetCullingMask(~(1u << 3));
    auto sprite = Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f);
    auto add = [&](const char* name, int layer, float z) {
        Node* n = Node::Create(name);
        n->SetLayer(layer);
        n->SetLocalPosition({0, 0, z});
        auto* r = n->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    };
    SpriteRenderer* near = add("Near", 0, -2);
    SpriteRenderer* far = add("Far", 0, 4);
    add("Culled", 3, 0);
    add("Off", 0, 0)->SetEnabled(false);

    auto& system = engine.GetSystem<RenderSystem>();
    DrawList list;
    std::vector<uint32_t> order;
    system.Collect(*camera, list, order);
    ASSERT_EQ(order.size(), 2u);
    // Far is 4 + 10 = 14 units away and Near is 8, so Far is drawn first although it was added
    // second.
    EXPECT_EQ(list.Items()[order[0]].owner, far);
    EXPECT_EQ(list.Items()[order[1]].owner, near);
    EXPECT_FLOAT_EQ(list.Items()[order[0]].distance, 14.0f);
    // The count covers enabled renderers whatever the camera's mask: Near, Far and Culled.
    EXPECT_EQ(system.RendererCount(), 3u) << "disabled renderers leave the list";
    DestroyImmediate(far->transform());
    EXPECT_EQ(system.RendererCount(), 2u);
}
