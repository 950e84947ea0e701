#pragma once
#include <memory>
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Platform {
class CanvasGroup;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

class SealMaster;

// A mission's or stage's seal (sticker), whole or as an outline.
class SealIcon final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Setup(const SealMaster* sealMaster, bool isOutline);
    // 0 (no seal) and -1 (cleared, seal not chosen yet) hide the icon; hiding keeps the sprite.
    void Setup(int sealId, bool isOutline);
    // Alpha only; taps are not changed.
    void SetAlpha(bool isVisible);
    void Dispose() override;

private:
    Platform::UI::Image* Image();
    Platform::CanvasGroup* CanvasGroup();
    std::unique_ptr<SpriteLoader> m_loader;
};

}  // namespace MyProject
