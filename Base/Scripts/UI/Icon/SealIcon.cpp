/*
 * Shows a seal either from its master record or from an id that is first checked and looked up.
 * The id overload also sets visibility, while the record overload leaves the canvas group alone.
 */
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/System/Const/IDValidator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SealIcon, SealIcon);

// Unlike the canvas group, the image is not added when missing; both Setup overloads then return
// without doing anything.
Platform::UI::Image* SealIcon::Image() { return GetNode()->GetComponent<Platform::UI::Image>(); }

Platform::CanvasGroup* SealIcon::CanvasGroup() {
    auto* group = GetNode()->GetComponent<Platform::CanvasGroup>();
    return group ? group : GetNode()->AddComponent<Platform::CanvasGroup>();
}

void SealIcon::Setup(const SealMaster* sealMaster, bool isOutline) {
    if (!GetNode() || !sealMaster) return;
    auto* image = Image();
    if (!image) return;
    // The path is taken now and copied into the callback, so the load does not need the master
    // record afterwards.
    const std::string path = sealMaster->GetSpriteResourcesPath(isOutline);
    ImageSpriteLoad::Start(this, image, m_loader, [path] { return path; });
}

void SealIcon::Setup(int sealId, bool isOutline) {
    if (!GetNode()) return;
    const bool visible = IDValidator::IsValidId(sealId);
    if (!Image()) return;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(CanvasGroup(), visible);
    // The lookup may give null, which the other overload accepts as nothing to load.
    if (visible) Setup(SealMasterTable::FindBySealIdCanBeNull(sealId), isOutline);
}

void SealIcon::SetAlpha(bool isVisible) { CanvasGroup()->SetAlpha(isVisible ? 1.0f : 0.0f); }

void SealIcon::Dispose() { ImageSpriteLoad::Release(m_loader); }

}  // namespace MyProject
