/*
 * Shows one of three sprites according to the work type, and skips the work when the type is
 * unchanged.
 */
#include "Base/Scripts/UI/Work/WorkTypeImage.h"
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkTypeImage, WorkTypeImage);

void WorkTypeImage::Setup(WorkType workType) {
    if (m_workType == workType) return;
    const Platform::AssetRef<Platform::Sprite>* sprite = nullptr;
    switch (workType) {
        case WorkType::MOJI: sprite = &m_spriteMoji; break;
        case WorkType::KAZU: sprite = &m_spriteKazu; break;
        case WorkType::CHIE: sprite = &m_spriteChie; break;
    }
    // Checked before the type is stored, so a rejected value leaves both the remembered type and
    // the current sprite as they were.
    if (!sprite) throw ArgumentOutOfRange("workType", static_cast<int>(workType));
    m_workType = workType;
    if (auto* image = m_image.Get()) image->SetSprite(sprite->Shared());
}

}  // namespace MyProject
