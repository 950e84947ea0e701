#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// Asks the child to fetch a grown-up before the news; Back does nothing while it is open.
class ImportantNewsBeforeDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* VOICE_PATH = "common/005_common.ogg";

    // Ends once the notice has closed.
    Platform::Task<void> OpenAsync();
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<ButtonEvent> m_closeButton;

public:
    PLATFORM_FIELDS(ImportantNewsBeforeDialog, m_dialogAnimation, m_closeButton)
};

// The news item for the parent, with a link when it has an address.
class ImportantNewsDialog final : public Sorvel::CacheableBehaviour {
public:
    // Not awaited: the dialog closes by its close button or Back.
    void Open(std::string date, std::string title, std::string description, std::string url);
    Platform::Task<void> OpenAsync(std::string date, std::string title, std::string description, std::string url);
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }
    ButtonEvent* OpenButton() const { return m_openButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<Platform::Text> m_dateText;
    Platform::Ref<Platform::Text> m_titleText;
    Platform::Ref<Platform::Text> m_descriptionText;
    Platform::Ref<ButtonEvent> m_closeButton;
    Platform::Ref<ButtonEvent> m_openButton;

public:
    PLATFORM_FIELDS(ImportantNewsDialog, m_dialogAnimation, m_dateText, m_titleText, m_descriptionText, m_closeButton, m_openButton)
};

}  // namespace MyProject
