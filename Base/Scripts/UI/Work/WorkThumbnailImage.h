#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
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

// A work's thumbnail; hidden for a record without one.
class WorkThumbnailImage final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    // The same path again does nothing; isScale applies the record's thumbnail scale.
    void Setup(const IHasThumbnailSpriteResourcesPath& data, bool isScale = false) {
        Setup(data.HasThumbnail(), data.ThumbnailSpriteResourcesPath(), data.ThumbnailScale(), isScale);
    }
    template <class T>
        requires(!std::is_base_of_v<IHasThumbnailSpriteResourcesPath, T>)
    void Setup(const T& data, bool isScale = false) {
        Setup(data.HasThumbnail(), data.ThumbnailSpriteResourcesPath(), data.ThumbnailScale(), isScale);
    }
    void Setup(bool hasThumbnail, const std::string& path, float scale, bool isScale);
    void Dispose() override;
    // The tables name the picture file as the pictures bundle lists it ("work_thumbnail/x.png"); built-in
    // resources are found by the path without its extension.
    static std::string ResourcePathOf(const std::string& file);

    Platform::UI::Image* Image();

private:
    Platform::CanvasGroup* CanvasGroup();
    std::unique_ptr<SpriteLoader> m_loader;
    std::string m_thumbnailSpriteResourcesPath;
    bool m_hasShown = false;
};

}  // namespace MyProject
