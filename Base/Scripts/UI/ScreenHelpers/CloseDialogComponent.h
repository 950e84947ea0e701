#pragma once
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

// Makes a dialog's backdrop and close button one "closed" signal; the Back key presses the button.
class CloseDialogComponent final : public Platform::Component, public IAndroidBackKeyClickable {
public:
    // Whichever comes first completes tcs; later taps change nothing.
    void Setup(Platform::TaskCompletionSource<void> tcs);
    bool Click() override;

private:
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;

public:
    PLATFORM_FIELDS(CloseDialogComponent, m_dialogFade, m_closeButton)
};

}  // namespace MyProject
