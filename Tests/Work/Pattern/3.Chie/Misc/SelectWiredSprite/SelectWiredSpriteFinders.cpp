/*
 * Reads the line-drawing screen off its live nodes and works out which buttons to tap for a right
 * or a wrong answer. ShownUnder gathers the visible children of a parent by name, Drawings and
 * Buttons apply it to the two parts of the screen, and Taps pairs them by the name of the sprite
 * each one draws. The registration at the end hands Taps to the player for this controller.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/SelectWiredSprite/SelectWiredSpriteFinders.h"

#include <set>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectWiredSpriteFinders {

namespace {
// Keeps children that are active in the hierarchy and whose name begins with source: rfind from
// position 0 matches only at the start, so "ButtonSource2" passes and "OldButtonSource" does not.
// A null task or a missing parent gives an empty list.
std::vector<Platform::Node*> ShownUnder(Platform::Node* task, const char* parent, const char* source) {
    std::vector<Platform::Node*> out;
    Platform::Node* node = task ? task->Find(parent) : nullptr;
    if (!node) return out;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (Platform::Node* child = node->GetChild(i); child->ActiveInHierarchy() && child->Name().rfind(source, 0) == 0) out.push_back(child);
    return out;
}
}  // namespace

std::string Shown(Platform::Node* node) {
    auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite() ? renderer->sprite()->Name() : std::string();
}

std::vector<Platform::Node*> Drawings(Platform::Node* task) { return ShownUnder(task, "Drawings", "WiredSource"); }
std::vector<Platform::Node*> Buttons(Platform::Node* task) { return ShownUnder(task, "Buttons", "ButtonSource"); }

std::vector<Platform::Node*> Taps(Platform::Node* task, bool isRight) {
    std::set<std::string> drawn;
    for (Platform::Node* drawing : Drawings(task)) drawn.insert(Shown(drawing->Find("ScaleBase/Hop/Lines")));
    std::vector<Platform::Node*> taps;
    for (Platform::Node* button : Buttons(task)) {
        // Skips a button when "its picture is among the drawings" differs from what was asked for.
        if ((drawn.count(Shown(button->Find("ScaleBase/Picture"))) > 0) != isRight) continue;
        taps.push_back(button);
        // One wrong button is enough for one miss, while a right answer needs all the drawn
        // pictures.
        if (!isRight) break;
    }
    return taps;
}

}  // namespace MyProject::SelectWiredSpriteFinders

// The controller class these finders answer in the playable-works table.
namespace MyProject {
namespace {
WorkPlayerSupport::AnswerFinder TapDrawn() { return WorkPlayerSupport::TapsFinder(&SelectWiredSpriteFinders::Taps); }

const AnswerRegistration registrations[]{
    {"SelectWiredSprite1Controller", {&TapDrawn}},
};
}  // namespace
}  // namespace MyProject
