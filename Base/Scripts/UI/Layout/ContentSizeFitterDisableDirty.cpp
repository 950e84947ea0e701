/*
 * Awake caches the fitter of the same node and leaves it on; each Apply turns it on for one forced
 * canvas update and then off.
 */
#include "Base/Scripts/UI/Layout/ContentSizeFitterDisableDirty.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Canvas.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ContentSizeFitterDisableDirty, ContentSizeFitterDisableDirty);

void ContentSizeFitterDisableDirty::Awake() {
    m_fitterCache = GetNode()->GetComponent<Platform::ContentSizeFitter>();
    if (auto* fitter = m_fitterCache.Get()) fitter->SetEnabled(true);
}

void ContentSizeFitterDisableDirty::Apply() {
    auto* fitter = m_fitterCache.Get();
    if (!fitter) return;
    fitter->SetEnabled(true);
    // Must run while the fitter is on, or the rect would keep its old size.
    Platform::Canvas::ForceUpdateCanvases();
    fitter->SetEnabled(false);
}

}  // namespace MyProject
