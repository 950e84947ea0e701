/*
 * Loads the picture for a work type into an image, remembering the type so that repeated setups
 * cost nothing.
 */
#include "Base/Scripts/UI/Work/WorkFileImage.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileImage, WorkFileImage);

void WorkFileImage::Setup(WorkType workType, WorkFileImageType kind) {
    if (m_workType == workType) return;
    m_workType = workType;
    ImageSpriteLoad::Start(this, m_image.Get(), m_loader, [workType, kind] { return WorkPicturePaths::GetWorkFilePath(workType, kind); });
}

void WorkFileImage::Dispose() {
    // Forgetting the type lets a later Setup with the same type load again.
    m_workType.reset();
    ImageSpriteLoad::Release(m_loader);
}

}  // namespace MyProject
