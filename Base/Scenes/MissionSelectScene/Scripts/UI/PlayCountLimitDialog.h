#pragma once
#include <memory>
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class PlayerData;

// Shown instead of a work once today's plays are used up: the child's daily limit and its spoken line;
// it ends when the child closes it.
class PlayCountLimitDialog final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<void> OpenAsync(const PlayerData& playerData);
    bool IsOpen() const { return m_isOpen; }

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<Platform::Text> m_countText;

private:
    bool m_isOpen = false;
    PLATFORM_FIELDS(PlayCountLimitDialog, m_dialogAnimation, m_closeButton, m_countText)
};

}  // namespace MyProject
