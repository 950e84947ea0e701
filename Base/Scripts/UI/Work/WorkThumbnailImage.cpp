/*
 * Shows or hides a thumbnail and starts loading its sprite. Setup remembers the last path to skip
 * repeated work, and Dispose clears that memory together with the loader. The image and canvas
 * group are looked up on the node and added on first need.
 */
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkThumbnailImage, WorkThumbnailImage);

std::string WorkThumbnailImage::ResourcePathOf(const std::string& file) { return AssetLoader::ResourcesPathOf(file); }

Platform::UI::Image* WorkThumbnailImage::Image() {
    auto* image = GetNode()->GetComponent<Platform::UI::Image>();
    return image ? image : GetNode()->AddComponent<Platform::UI::Image>();
}

Platform::CanvasGroup* WorkThumbnailImage::CanvasGroup() {
    auto* group = GetNode()->GetComponent<Platform::CanvasGroup>();
    return group ? group : GetNode()->AddComponent<Platform::CanvasGroup>();
}

void WorkThumbnailImage::Setup(bool hasThumbnail, const std::string& path, float scale, bool isScale) {
    // The first setup always runs, so a record without a thumbnail is hidden even when its path is empty.
    if (m_hasShown && path == m_thumbnailSpriteResourcesPath) return;
    m_hasShown = true;
    m_thumbnailSpriteResourcesPath = path;
    // The group's visibility and the image's enabled state change together, before the load
    // starts.
    Sorvel::CanvasGroupExtensionMethods::SetVisible(CanvasGroup(), hasThumbnail);
    auto* image = Image();
    image->SetEnabled(hasThumbnail);
    if (!hasThumbnail) {
        // Releases the loader of the record shown earlier, since this one has no picture to load.
        ImageSpriteLoad::Release(m_loader);
        return;
    }
    if (isScale) {
        // Only x and y change: a scale of 0.5 on (1, 1, 1) gives (0.5, 0.5, 1).
        const glm::vec3 s = image->GetNode()->LocalScale();
        image->GetNode()->SetLocalScale({scale, scale, s.z});
    }
    ImageSpriteLoad::Start(this, image, m_loader, [path] { return ResourcePathOf(path); });
}

void WorkThumbnailImage::Dispose() {
    m_thumbnailSpriteResourcesPath.clear();
    // Reset with the path so that the next Setup runs in full, even for an empty path.
    m_hasShown = false;
    ImageSpriteLoad::Release(m_loader);
}

}  // namespace MyProject
