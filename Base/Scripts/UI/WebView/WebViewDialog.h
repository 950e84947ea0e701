#pragma once
#include <string>
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A document shown to a parent over the current screen. This build has no in-app page view: the
// page opens in the system browser while the dialog stands over the screen until it is closed.
class WebViewDialog final : public Sorvel::CacheableBehaviour {
public:
    // Ends when the dialog has closed; offline, or for an address that is not http or https, it
    // shows the offline message (offline) or nothing and ends.
    Platform::Task<void> OpenAsync(std::string url);
    void Open(std::string url) { OpenAsync(std::move(url)).Forget(); }

    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }
    Platform::RectTransform* PageRect() const { return m_rectTransform.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<DialogParent> m_dialogParent;
    PLATFORM_FIELDS(WebViewDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_rectTransform, m_dialogParent)
};

}  // namespace MyProject
