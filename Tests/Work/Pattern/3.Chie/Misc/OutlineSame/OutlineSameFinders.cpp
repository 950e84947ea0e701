// Answers the outline and shadow works from what stands on screen: the outline line runs through the
// corners of the picture it was drawn from, all of them in order (two outlines may share a first corner),
// and a shadow shows its picture's own sprite; the turned screens are turned until the cards stand like
// the outline or the shadow.
#include <cmath>
#include <vector>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"

namespace MyProject::OutlineSameFinders {

// Outline is looked up first and Shadow only when it is absent. The result is null for a null task
// or a screen with neither, so callers have to check it or know their screen.
Platform::Node* ShapeHolder(Platform::Node* task) {
    if (!task) return nullptr;
    Platform::Node* outline = task->Find("Outline");
    return outline ? outline : task->Find("Shadow");
}

// Works on both kinds of screen: a shadow is compared by its sprite, a line by its geometry.
// Whatever is missing on the way (task, node, renderer or sprite) gives false, which callers read
// as "not the outline".
bool IsOutlineOf(Platform::Node* task, Platform::Node* picture) {
    auto* sprite = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!sprite || !sprite->sprite()) return false;
    // The presence of the shadow picture decides the branch. Once it is found, the line is not
    // looked at.
    if (Platform::Node* shadow = task ? task->Find("Shadow/Scale/Picture") : nullptr) {
        auto* shown = shadow->GetComponent<Platform::SpriteRenderer>();
        return shown && shown->sprite() == sprite->sprite();
    }
    Platform::Node* line = task ? task->Find("Outline/Scale/Line") : nullptr;
    auto* renderer = line ? line->GetComponent<Platform::LineRenderer>() : nullptr;
    return renderer && DrawsOutlineOf(*renderer, *sprite->sprite());
}

// Accepts a line that starts at the sprite's first corner and whose every point lies on an edge
// between neighbouring corners, within a small tolerance. The points need not be corners, so a
// densely sampled line passes too.
bool DrawsOutlineOf(const Platform::LineRenderer& line, const Platform::Sprite& sprite) {
    const std::vector<glm::vec2> corners = OutlineSpline::Corners(sprite);
    const auto& drawn = line.GetPositions();
    if (drawn.empty() || glm::distance(glm::vec2(drawn.front()), corners.front()) >= 1e-4f) return false;
    // Every point of the line lies on the outline: the corners themselves, or a spline sampled along them.
    auto onOutline = [&corners](glm::vec2 p) {
        for (size_t i = 0; i < corners.size(); ++i) {
            // The remainder closes the outline: with four corners, i = 3 pairs corner 3 with
            // corner 0.
            const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()], ab = b - a;
            const float len2 = glm::dot(ab, ab);
            // The place along the edge nearest to p, clamped so that it stays between a and b.
            // With a = (0,0), b = (2,0), p = (3,0) it is 6 / 4 = 1.5, clamped to 1, so p is
            // measured against b and is 1 away. Two equal corners give a length of 0; t is then 0,
            // which avoids the division.
            const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            if (glm::distance(p, a + t * ab) < 1e-3f) return true;
        }
        return false;
    };
    for (const glm::vec3& p : drawn)
        if (!onOutline(glm::vec2(p))) return false;
    return true;
}

std::vector<Platform::Node*> Cards(Platform::Node* task) {
    std::vector<Platform::Node*> cards;
    Platform::Node* parent = task ? task->Find("Cards") : nullptr;
    if (!parent) return cards;
    // Inactive children are passed over, so only the cards in play are returned, in child order.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* card = parent->GetChild(i); card->ActiveSelf()) cards.push_back(card);
    return cards;
}

Platform::Node* CardPicture(Platform::Node* card) { return card->Find("Scale/Hop/Turn/Sprite"); }

// Turns towards negative z count as positive: -90 gives 1, and 270 gives -3, which is the same
// stand modulo 4. Rounding absorbs small float errors in the angle.
int QuarterTurns(float degrees) { return static_cast<int>(std::lround(degrees / -90.0f)); }

// Reads only the first card's angle, so it relies on the cards turning together. Without a shape
// or cards it returns 0.
int TurnsNeeded(Platform::Node* task) {
    const std::vector<Platform::Node*> cards = Cards(task);
    Platform::Node* outline = ShapeHolder(task);
    if (!outline || cards.empty()) return 0;
    const int turned = QuarterTurns(cards.front()->Find("Scale/Hop/Turn")->LocalEulerAngles().z);
    // The remainder of a negative number is negative in C++, so 4 is added before the second one.
    // With the outline at 270 and the cards at 0: -3 % 4 = -3, plus 4 is 1, so one press.
    return (((QuarterTurns(outline->LocalEulerAngles().z) - turned) % 4) + 4) % 4;
}

// The first steps give the touch time to start its block; a loop entered at once could find none
// and end too early. The wait gives up after 600 steps without reporting it.
void Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

namespace {

// Equality covers the four cases: a matching picture gives Same when the right button is asked for
// and Different when the wrong one is, and a picture that does not match gives the reverse.
Platform::Node* SameOrDifferent(Platform::Node* task, bool isRight) {
    const bool same = IsOutlineOf(task, task ? task->Find("Sample/Scale/Picture") : nullptr);
    return task ? task->Find(same == isRight ? "Answers/Same" : "Answers/Different") : nullptr;
}

// Takes the first card whose match equals the flag, so false finds a wrong card. Null when no card
// fits.
Platform::Node* CardShowing(Platform::Node* task, bool outlined) {
    for (Platform::Node* card : Cards(task))
        if (IsOutlineOf(task, CardPicture(card)) == outlined) return card;
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Buttons() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SameOrDifferent(task, true); };
    finder.wrong = [](Platform::Node* task) { return SameOrDifferent(task, false); };
    return finder;
}

// Right: the rotate button as often as the cards need (none on the drag screen), then the card the
// outline shows onto it. Wrong: the other card onto the outline.
WorkPlayerSupport::AnswerFinder Drag() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.picks = [](Platform::Node* task, bool isRight) {
        return std::vector<Platform::Node*>{CardShowing(task, isRight), ShapeHolder(task)->Find("Drop")};
    };
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* card = CardShowing(task, isRight);
        Platform::Node* holder = ShapeHolder(task);
        Platform::Node* drop = holder ? holder->Find("Drop") : nullptr;
        // Gives up before any touch is sent, so a screen that lacks a piece is left as it was.
        if (!card || !drop) return false;
        if (isRight) {
            Platform::Node* rotate = task->Find("Rotate");
            // The count is taken once, before the first tap changes the angle. A screen without a
            // rotate button skips the loop.
            for (int k = TurnsNeeded(task); rotate && k > 0; --k) {
                Platform::UITestInput::Tap(rotate);
                Settle(player);
            }
        }
        Platform::UITestInput::DragTo(card, drop, 10);
        player.Step(14);
        if (!isRight) Settle(player);
        return true;
    };
    return finder;
}

namespace {

WorkAnswer ByScreen(const PlayedTemplate& played) {
    // Both the drag and the rotate screens use Drag, because it turns the cards only where a
    // rotate button exists.
    return ByTemplateEnding(played, {{"/OutlineSame_buttons", {&Buttons}},
                                     {"/OutlineSame_drag", {&Drag}},
                                     {"/OutlineSame_rotate", {&Drag}},
                                     {"/ShadowSame_buttons", {&Buttons}},
                                     {"/ShadowSame_drag", {&Drag}},
                                     {"/ShadowSame_rotate", {&Drag}}});
}

// One controller serves all six screens, so the name alone cannot choose the finder; ByScreen is
// registered to choose by template.
const AnswerRegistration registrations[]{{"OutlineSameController", &ByScreen}};

}  // namespace
}  // namespace MyProject::OutlineSameFinders
