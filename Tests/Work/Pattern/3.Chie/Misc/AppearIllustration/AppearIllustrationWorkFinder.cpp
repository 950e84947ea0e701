/*
 * Picks the button to tap by comparing the sprite on each choice with the one on the mosaic, so
 * the answer is read from the node tree alone. The right and the wrong finder share one search and
 * differ only in whether a match is wanted. The table at the end ties them to the controller's
 * class name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/AppearIllustration/AppearIllustrationWorkFinder.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::AppearIllustrationWorkFinder {

namespace {
// Sprites cut from one texture differ only in where their rect starts, so texture and corner are
// compared together; the size is not looked at.
bool SamePicture(const Platform::Sprite& a, const Platform::Sprite& b) {
    return a.texture() == b.texture() && a.rect().x == b.rect().x && a.rect().y == b.rect().y;
}

// The button whose picture is (or is not) the one the mosaic draws.
Platform::Node* Button(Platform::Node* task, bool isRight) {
    Platform::Node* mosaic = task ? task->Find("Picture/Mosaic") : nullptr;
    const auto* shown = mosaic ? mosaic->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // Without a mosaic sprite neither answer can be told, so both finders give null.
    if (!shown || !shown->sprite()) return nullptr;
    for (const char* choice : {"Choices/Choice1", "Choices/Choice2"}) {
        Platform::Node* button = task->Find(choice);
        Platform::Node* picture = button ? button->Find("ScaleBase/Picture") : nullptr;
        const auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
        // A button without a sprite is passed over, so it never counts as the wrong answer.
        if (renderer && renderer->sprite() && SamePicture(*renderer->sprite(), *shown->sprite()) == isRight) return button;
    }
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Button(task, true); };
    finder.wrong = [](Platform::Node* task) { return Button(task, false); };
    return finder;
}

}  // namespace MyProject::AppearIllustrationWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"AppearIllustration1Controller", {&AppearIllustrationWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
