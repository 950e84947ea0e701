/*
 * Couples a canvas group's alpha with its raycast blocking, so that a hidden group also lets taps
 * through; the list form applies the single form group by group.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/UI/CanvasGroup.h"

namespace Sorvel::CanvasGroupExtensionMethods {

namespace {
Platform::CanvasGroup& Require(Platform::CanvasGroup* self) {
    if (!self) throw Platform::NullReferenceException();
    if (!self->IsAlive()) throw Platform::InvalidOperationException("The object has been destroyed: " + self->Name());
    return *self;
}
}  // namespace

void SetVisible(Platform::CanvasGroup* self, bool isVisible) {
    Platform::CanvasGroup& group = Require(self);
    group.SetAlpha(isVisible ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(isVisible);
}

void SetVisible(const std::vector<Platform::CanvasGroup*>& self, const std::vector<bool>& isVisible) {
    for (size_t i = 0; i < self.size(); ++i) {
        // Checked inside the loop, so a short flag list throws after the earlier groups have
        // changed; surplus flags are ignored.
        if (i >= isVisible.size()) throw Platform::IndexOutOfRangeException();
        SetVisible(self[i], isVisible[i]);
    }
}

}  // namespace Sorvel::CanvasGroupExtensionMethods
