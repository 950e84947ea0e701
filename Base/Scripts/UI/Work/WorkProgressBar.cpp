/*
 * Colours the node's image and sets how much of the bar is filled.
 */
#include "Base/Scripts/UI/Work/WorkProgressBar.h"
#include "Base/Scripts/UI/Filled/UIFilled.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkProgressBar, WorkProgressBar);

void WorkProgressBar::Setup(float progressAmount, const Platform::Color& workTypeColor) {
    auto* image = GetNode()->GetComponent<Platform::UI::Image>();
    // Without an image nothing is set, not even the fill of a UIFilled on the same node.
    if (!image) return;
    image->SetColor(workTypeColor);
    // UIFilled takes precedence, and the image's own fill amount is then left untouched.
    if (auto* filled = GetNode()->GetComponent<UIFilled>()) filled->SetFillAmount(progressAmount);
    else image->SetFillAmount(progressAmount);  // a bar drawn as a filled image
}

}  // namespace MyProject
