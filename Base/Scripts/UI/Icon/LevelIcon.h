#pragma once
#include <memory>
#include <optional>
#include "Base/Scripts/Master/Partial/Interface/IHasWorkLevel.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableUIBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Platform {
class CanvasGroup;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// A work's level, 1 to 5, as its picture.
class LevelIcon final : public Sorvel::CacheableUIBehaviour, public Sorvel::IDisposable {
public:
    // A level outside 1..5 fails inside the started load; the icon stays hidden.
    void Setup(int level);
    void Setup(const IHasWorkLevel& data) { Setup(data.WorkLevel()); }
    void SetVisible(bool isVisible);
    void Dispose() override;

    Platform::UI::Image* Image();

private:
    Platform::CanvasGroup* CanvasGroup();
    std::unique_ptr<SpriteLoader> m_loader;
    std::optional<int> m_level;
};

}  // namespace MyProject
