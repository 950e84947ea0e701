/*
 * Steps a material through a list of cell sizes by tweening a float along the list's indexes. Play
 * writes the first size itself; after that the tween's setter turns each value into an index and
 * writes the size found there. The setter holds the material and the sizes, so the caller need not
 * keep them.
 */
#include "Work/Scripts/Common/Common/Tween/MosaicTween/MosaicTween.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::MosaicTween {

int PixelSizeId() {
    static const int id = Platform::Shader::PropertyToID("_PixelSize");
    return id;
}

std::shared_ptr<Platform::Sprite> CentredCopy(const Platform::Sprite& source) {
    return Platform::Sprite::Create(source.sharedTexture(), source.rect(), {0.5f, 0.5f}, source.pixelsPerUnit(), source.border());
}

Platform::Tween Play(Platform::Node* owner, std::shared_ptr<Platform::Material> material, std::vector<int> sizes, int start, float step,
                     std::function<void(int)> onIndex, std::function<void()> onComplete) {
    const int last = static_cast<int>(sizes.size()) - 1;
    if (last < 0 || start < 0 || start > last) throw Platform::InvalidOperationException("mosaic: no cell size at index " + std::to_string(start));
    material->SetFloat(PixelSizeId(), static_cast<float>(sizes[static_cast<size_t>(start)]));
    if (onIndex) onIndex(start);
    // Play returns long before the tween ends, so the current value lives on the heap, shared by
    // the getter and the setter.
    auto value = std::make_shared<float>(static_cast<float>(start));
    // With four sizes, start 1 and step 0.2, the value runs from 1 to 3 in (3 + 1 - 1) x 0.2 = 0.6
    // s: index 2 comes at about 0.3 s and index 3 at the end. Starting at the last index still
    // gives a tween of one step.
    return Platform::To([value] { return *value; },
                        [value, material, sizes = std::move(sizes), last, onIndex = std::move(onIndex)](float v) {
                            *value = v;
                            // The clamp keeps the lookup inside sizes should a value fall just
                            // outside the range: -0.001 would floor to -1.
                            const int index = std::clamp(static_cast<int>(std::floor(v)), 0, last);
                            material->SetFloat(PixelSizeId(), static_cast<float>(sizes[static_cast<size_t>(index)]));
                            if (onIndex) onIndex(index);
                        },
                        static_cast<float>(last), static_cast<float>(last + 1 - start) * step)
        .SetEase(Platform::Ease::Linear)
        .SetLink(owner)
        .OnComplete(std::move(onComplete));
}

}  // namespace MyProject::MosaicTween
