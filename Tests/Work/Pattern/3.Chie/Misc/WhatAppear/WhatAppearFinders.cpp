/*
 * Picks the choice button to tap by comparing the picture being revealed with the one on each
 * button. TapEmerging wraps Button twice, once for the matching button and once for a differing
 * one, and each call looks at the nodes afresh.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/WhatAppear/WhatAppearFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::WhatAppearFinders {

namespace {
// The mosaic draws a copy of the picture over the same texture and rectangle.
bool SamePicture(const Platform::Sprite& a, const Platform::Sprite& b) {
    // Only the rectangle's corner is compared, not its size; the texture alone would not separate
    // pictures cut from one sheet.
    return a.texture() == b.texture() && a.rect().x == b.rect().x && a.rect().y == b.rect().y;
}

const Platform::Sprite* Drawn(Platform::Node* node) {
    const auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}
}  // namespace

Platform::Node* Button(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    const Platform::Sprite* emerging = Drawn(task->Find("Picture/Mosaic"));
    // The mosaic's sprite comes first; the hidden picture is read only when that gives none.
    if (!emerging) emerging = Drawn(task->Find("Picture/Hidden"));
    Platform::Node* choices = task->Find("Choices");
    if (!emerging || !choices) return nullptr;
    for (int i = 0; i < choices->ChildCount(); ++i) {
        Platform::Node* button = choices->GetChild(i);
        const Platform::Sprite* shown = button->ActiveInHierarchy() ? Drawn(button->Find("ScaleBase/Picture")) : nullptr;
        // Buttons that are inactive or show no sprite count as neither right nor wrong. Otherwise
        // the first in child order wins.
        if (shown && SamePicture(*shown, *emerging) == isRight) return button;
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapEmerging() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Button(task, true); };
    finder.wrong = [](Platform::Node* task) { return Button(task, false); };
    return finder;
}

}  // namespace MyProject::WhatAppearFinders

namespace MyProject {
namespace {
// The controller classes these finders answer in the playable-works table.
const AnswerRegistration registrations[]{
    {"WhatAppear1Controller", {&WhatAppearFinders::TapEmerging}},
    {"WhatAppear2Controller", {&WhatAppearFinders::TapEmerging}},
};
}  // namespace
}  // namespace MyProject
