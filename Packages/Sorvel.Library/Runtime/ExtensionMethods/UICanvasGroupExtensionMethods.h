#pragma once
#include <vector>

namespace Platform {
class CanvasGroup;
}

// Shows or hides a whole canvas group: alpha and tap blocking together, interactability untouched.
namespace Sorvel::CanvasGroupExtensionMethods {

void SetVisible(Platform::CanvasGroup* self, bool isVisible);
// Group i gets flag i; needs at least as many flags as groups.
void SetVisible(const std::vector<Platform::CanvasGroup*>& self, const std::vector<bool>& isVisible);

}  // namespace Sorvel::CanvasGroupExtensionMethods
