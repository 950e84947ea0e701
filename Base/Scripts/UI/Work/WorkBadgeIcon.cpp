/*
 * Shows or hides a badge's image and keeps its sprite load in one loader, released when the badge
 * is hidden or disposed.
 */
#include "Base/Scripts/UI/Work/WorkBadgeIcon.h"

namespace MyProject {

void WorkBadgeIcon::SetupBadge(bool isShown, WorkType workType, PathOf path) {
    auto* image = m_image.Get();
    if (!image) return;
    image->SetEnabled(isShown);
    if (isShown) ImageSpriteLoad::Start(this, image, m_loader, [path, workType] { return path(workType); });
    else ImageSpriteLoad::Release(m_loader);
}

void WorkBadgeIcon::Dispose() { ImageSpriteLoad::Release(m_loader); }

}  // namespace MyProject
