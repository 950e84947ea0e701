/*
 * Registers the two answer buttons of the comparison works and sends both their clicks through one
 * helper. Each SetOnClick passes its own ButtonEvent reference to SetClick. DifferentButton also
 * fits its size on Awake.
 */
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SameButton, SameButton);
PLATFORM_REGISTER_COMPONENT(DifferentButton, DifferentButton);

namespace {
void SetClick(const Platform::Ref<ButtonEvent>& button, std::function<void()> onClick) {
    // Fails at setup, where the cause is plain, instead of leaving a button that does nothing when
    // tapped.
    if (!button) throw Platform::NullReferenceException("an answer button without its ButtonEvent");
    button->SetOnClick(std::move(onClick));
}
}  // namespace

void SameButton::SetOnClick(std::function<void()> onClick) { SetClick(m_button, std::move(onClick)); }

void DifferentButton::Awake() {
    if (auto* fitter = GetNode()->GetComponentInChildren<Platform::ContentSizeFitter>(true)) {
        // Width comes before height, because the height of wrapped text depends on it.
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

void DifferentButton::SetOnClick(std::function<void()> onClick) { SetClick(m_button, std::move(onClick)); }

}  // namespace MyProject
