#include "Base/Scripts/UI/Work/WorkNewIcon.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkNewIcon, WorkNewIcon);

void WorkNewIcon::Setup(bool isNew, WorkType workType) {
    auto* image = m_image.Get();
    if (!image) return;
    image->SetEnabled(isNew);
    if (isNew) ImageSpriteLoad::Start(this, image, m_loader, [workType] { return WorkPicturePaths::GetNewBadgePath(workType); });
    else ImageSpriteLoad::Release(m_loader);
}

void WorkNewIcon::Dispose() { ImageSpriteLoad::Release(m_loader); }

}  // namespace MyProject
