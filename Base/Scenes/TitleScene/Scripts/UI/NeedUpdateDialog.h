#pragma once
#include <optional>
#include <vector>
#include "Base/Scripts/System/Store/OpenStorePage.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// Tells the parent that this version is too old: no close button and no Back, only the store page.
class NeedUpdateDialog final : public Sorvel::CacheableBehaviour {
public:
    void Open(OpenStorePage openStorePage, bool isAndroid);
    ButtonEvent* StoreButton() const { return m_storeButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<ButtonEvent> m_storeButton;
    std::vector<Platform::Ref<Platform::Text>> m_iosTexts;
    std::vector<Platform::Ref<Platform::Text>> m_androidTexts;
    std::optional<OpenStorePage> m_openStorePage;

public:
    PLATFORM_FIELDS(NeedUpdateDialog, m_dialogAnimation, m_storeButton, m_iosTexts, m_androidTexts)
};

}  // namespace MyProject
