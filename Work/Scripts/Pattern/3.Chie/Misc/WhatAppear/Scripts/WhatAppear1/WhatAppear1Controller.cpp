/*
 * Shows the hidden picture through a mosaic material whose cell size steps along a list, then
 * swaps in the plain renderer. SetUpReveal readies the sprite and material and starts at the first
 * size; FinishReveal starts again from the size last reported, at its own pace. Both go through
 * PlayMosaic, whose callbacks record the current index and make the final swap.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/WhatAppear1/WhatAppear1Controller.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/MosaicTween/MosaicTween.h"

namespace MyProject::WhatAppear::WhatAppear1 {

PLATFORM_REGISTER_COMPONENT(WhatAppear1Controller, WhatAppear1Controller);

void WhatAppear1Controller::SetUpReveal(const WorkWhatAppear1Master&, const std::shared_ptr<Platform::Sprite>& correctSprite) {
    m_correctSprite = MosaicTween::CentredCopy(*correctSprite);
    // The copy keeps the mosaic's changes off the shared material asset, and must exist before
    // PlayMosaic hands it to the tween.
    m_mosaicMaterial = Platform::Material::Copy(*m_mosaicMaterialSource.Get());
    m_reveal = PlayMosaic(0, m_mosaicDuration);
    m_mosaicSpriteRenderer->SetSprite(m_correctSprite);
    m_mosaicSpriteRenderer->GetNode()->SetActive(true);
    m_mosaicSpriteRenderer->SetMaterial(m_mosaicMaterial);
    m_defaultSpriteRenderer->SetSprite(m_correctSprite);
    m_defaultSpriteRenderer->GetNode()->SetActive(false);
}

Platform::Tween WhatAppear1Controller::PlayMosaic(int start, float step) {
    return MosaicTween::Play(GetNode(), m_mosaicMaterial, m_mosaicPixelSizes, start, step, [this](int index) { m_currentMosaicPixelSizeIndex = index; },
                             [this] {
                                 m_mosaicSpriteRenderer->GetNode()->SetActive(false);
                                 m_defaultSpriteRenderer->GetNode()->SetActive(true);
                             });
}

// With the default times, a right answer at index 2 goes on from there at 0.25 seconds per size
// instead of 2.
Platform::Tween WhatAppear1Controller::FinishReveal() { return PlayMosaic(m_currentMosaicPixelSizeIndex, m_correctMosaicDuration); }

std::vector<const Platform::Component*> WhatAppear1Controller::RevealedPictures() const {
    return {m_mosaicSpriteRenderer.Get(), m_defaultSpriteRenderer.Get()};
}

}  // namespace MyProject::WhatAppear::WhatAppear1
