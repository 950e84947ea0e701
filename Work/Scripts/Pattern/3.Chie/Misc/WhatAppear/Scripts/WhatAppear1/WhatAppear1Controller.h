#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/Common/WhatAppearControllerBase.h"

namespace MyProject::WhatAppear::WhatAppear1 {

// The hidden picture starts as a coarse mosaic that gets finer one cell size after another; once the
// last size is reached the clear picture takes over.
class WhatAppear1Controller final : public WhatAppearControllerBase {
public:
    // The cell size shown now, as its index in m_mosaicPixelSizes.
    int MosaicPixelSizeIndex() const { return m_currentMosaicPixelSizeIndex; }

    Platform::AssetRef<Platform::Material> m_mosaicMaterialSource;
    Platform::Ref<Platform::SpriteRenderer> m_mosaicSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_defaultSpriteRenderer;
    std::vector<int> m_mosaicPixelSizes;    // coarsest first
    float m_mosaicDuration = 2.0f;          // seconds per size while the child thinks
    float m_correctMosaicDuration = 0.25f;  // per remaining size after a right answer
    PLATFORM_FIELDS_BASE(WhatAppear1Controller, WhatAppearControllerBase, m_mosaicMaterialSource, m_mosaicSpriteRenderer, m_defaultSpriteRenderer,
                         m_mosaicPixelSizes, m_mosaicDuration, m_correctMosaicDuration)

protected:
    Needs WorkNeeds() const override { return {.mosaicSizes = &m_mosaicPixelSizes}; }
    void SetUpReveal(const WorkWhatAppear1Master& row, const std::shared_ptr<Platform::Sprite>& correctSprite) override;
    Platform::Tween FinishReveal() override;
    std::vector<const Platform::Component*> RevealedPictures() const override;

private:
    Platform::Tween PlayMosaic(int start, float step);

    std::shared_ptr<Platform::Sprite> m_correctSprite;
    std::shared_ptr<Platform::Material> m_mosaicMaterial;
    int m_currentMosaicPixelSizeIndex = 0;
};

}  // namespace MyProject::WhatAppear::WhatAppear1
