#include "Base/Scripts/UI/Work/WorkUpdateIcon.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkUpdateIcon, WorkUpdateIcon);

void WorkUpdateIcon::Setup(bool isUpdate, WorkType workType) {
    auto* image = m_image.Get();
    if (!image) return;
    image->SetEnabled(isUpdate);
    if (isUpdate) ImageSpriteLoad::Start(this, image, m_loader, [workType] { return WorkPicturePaths::GetUpdateBadgePath(workType); });
    else ImageSpriteLoad::Release(m_loader);
}

void WorkUpdateIcon::Dispose() { ImageSpriteLoad::Release(m_loader); }

}  // namespace MyProject
