#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableUIBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One dot of a folder's progress: off, on for a completed work, or a star when the whole folder is done.
class WorkFolderProgressDot final : public Sorvel::CacheableUIBehaviour {
public:
    enum class Look { HIDDEN, OFF, ON, STAR };

    void Setup(bool isVisible, bool isOn, bool isCompleted);
    Look Shown() const { return m_look; }

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::AssetRef<Platform::Sprite> m_spriteOff;
    Platform::AssetRef<Platform::Sprite> m_spriteOn;
    Platform::AssetRef<Platform::Sprite> m_spriteStar;
    Look m_look = Look::HIDDEN;

public:
    PLATFORM_FIELDS(WorkFolderProgressDot, m_canvasGroup, m_image, m_spriteOff, m_spriteOn, m_spriteStar)
};

}  // namespace MyProject
