/*
 * Opens the title's rest-time dialog as soon as a finger goes down, without waiting for it to
 * close; with no title set, the touch does nothing.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/RestBackgroundObject.h"
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RestBackgroundObject, RestBackgroundObject);

void RestBackgroundObject::OnPointerDown(Platform::PointerEventData&) {
    if (auto* title = m_titleScene.Get()) title->OpenRestTimeDialogAsync().Forget();
}

}  // namespace MyProject
