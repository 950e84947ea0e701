#pragma once
#include <algorithm>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Core/BlockCount/Stage.h"

namespace Platform {
class IColorTarget;
}

// What the world and canvas heaps share: the copies of a stage's blocks in display order, the centring
// and bounds, and the fall-in.
namespace MyProject::BlockCount1::HeapBuild {

// The block picture's extent in heap units.
inline constexpr glm::vec2 kSpriteSize{1.75f, 2.0f};

struct Bounds {
    glm::vec2 offset;
    glm::vec2 size;
};
// The shift that centres the positions, and the size of the box round them with half a block picture
// on every side. No positions: InvalidOperationException.
Bounds Measure(const std::vector<glm::vec2>& positions);

// One picture fading and dropping in from moveYFromValue; made paused, the picture hidden at once.
Platform::Sequence PictureFallIn(Platform::Node* link, Platform::IColorTarget* picture, Platform::Node* pictureNode, float duration, float moveYFromValue);

// A copy of source for every block, column by column and bottom up, placed by place(copy, x, y, z);
// then in display order: layer ascending, then X + Z ascending, ties in the order they were made.
template <class B, class Place>
std::vector<B*> Build(B* source, const Stage& stage, Place place) {
    std::vector<B*> blocks;
    blocks.reserve(static_cast<size_t>(stage.BlockCount()));
    for (int x = 0; x < stage.Width(); ++x)
        for (int z = 0; z < stage.Depth(); ++z)
            for (int y = 0; y < stage.Get(x, z); ++y) {
                B* block = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(source);
                place(*block, x, y, z);
                blocks.push_back(block);
            }
    std::ranges::stable_sort(blocks, [](const B* a, const B* b) {
        if (a->Y() != b->Y()) return a->Y() < b->Y();
        return a->X() + a->Z() < b->X() + b->Z();
    });
    return blocks;
}

// Centres the blocks (their XY read and moved through the block's own LocalPositionXY and
// AddLocalPositionXY) and scales base to the heap's size.
template <class B>
Bounds Centre(const std::vector<B*>& blocks, Platform::Node* base) {
    std::vector<glm::vec2> positions;
    for (B* block : blocks) positions.push_back(block->LocalPositionXY());
    const Bounds bounds = Measure(positions);
    for (B* block : blocks) block->AddLocalPositionXY(bounds.offset);
    const glm::vec3 scale = base->LocalScale();
    base->SetLocalScale({bounds.size.x, bounds.size.y, scale.z});
    return bounds;
}

// Block after block delay apart, in display order.
template <class B>
Platform::Sequence FallIn(Platform::Node* link, const std::vector<B*>& blocks, float delay, float duration, float moveYFromValue) {
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(link);
    for (size_t i = 0; i < blocks.size(); ++i) sequence.Insert(delay * static_cast<float>(i), blocks[i]->PlayFadeInTween(duration, moveYFromValue));
    return sequence;
}

}  // namespace MyProject::BlockCount1::HeapBuild
