/*
 * Reads the shape-selection screens through the names of the pictures they show, and turns what it
 * reads into taps, drags and lines for the work player. Finders work in a right and a wrong form,
 * and both rest on ShapeShown, which brings a picture's name down to one shape word so that two
 * nodes match when their words are equal. Nothing is remembered between calls: the task's nodes
 * are walked again each time, so a panel filled or a card placed since the last call drops out.
 * The table at the end ties the finders to controller class names.
 */
#include "Tests/Work/Pattern/3.Chie/Shape/SelectShapeFinders.h"
#include <algorithm>
#include <functional>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape4/ShapePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeCard/ShapeCard.h"

namespace MyProject::SelectShapeFinders {

std::string ShapeShown(Platform::Node* node) {
    auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite()) return {};
    std::string name = renderer->sprite()->Name();
    // The folder is cut before the extension, so a dot in a folder name is not taken for one:
    // "a.b/circle_red" becomes "circle_red", while cutting at the dot first would leave "a".
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    // A thing's picture is named for the thing: its shape is its row's, spelt as the plain pictures are.
    const auto& rows = ShapeSpriteMasterTable::All();
    // The whole file name is needed for this search, so it runs before the cut at the underscore.
    // A plain picture matches no named row and keeps its own name.
    const auto thing = std::find_if(rows.begin(), rows.end(), [&](const ShapeSpriteMaster& r) { return r.HasName() && r.SpriteFileName() == name; });
    if (thing != rows.end()) {
        const auto plain = std::find_if(rows.begin(), rows.end(), [&](const ShapeSpriteMaster& r) { return r.IsPlainShape(thing->GetShapeType()); });
        if (plain != rows.end()) name = plain->SpriteFileName();
    }
    // "circle_red" gives "circle"; a name without an underscore stays whole, as find then returns
    // npos.
    return name.substr(0, name.find('_'));
}

namespace {
// Looks at direct children only and keeps their order. The search with rfind at position 0 matches
// the prefix at the start of the name and nowhere else. A null parent gives an empty list, so
// callers can hand on a failed lookup.
std::vector<Platform::Node*> ShownChildren(Platform::Node* parent, const std::string& prefix) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveSelf() && child->Name().rfind(prefix, 0) == 0) out.push_back(child);
    return out;
}

// Both functions are captured by value because the returned finder is called after this function
// has ended. The right form skips choices already found, so calling it again after a tap moves on
// to the next one; the wrong form ignores checkmarks. Either gives null when no choice fits.
WorkPlayerSupport::AnswerFinder Choose(std::function<std::vector<Platform::Node*>(Platform::Node*)> choices,
                                       std::function<bool(Platform::Node* task, Platform::Node* choice)> isRight) {
    auto pick = [choices, isRight](Platform::Node* task, bool right) -> Platform::Node* {
        for (Platform::Node* choice : choices(task))
            if (isRight(task, choice) == right && !(right && Found(choice))) return choice;
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}
}  // namespace

std::vector<Platform::Node*> AnswerButtons(Platform::Node* task) { return ShownChildren(task ? task->Find("Answers") : nullptr, "Answer"); }
std::vector<Platform::Node*> Pictures(Platform::Node* task) { return ShownChildren(task ? task->Find("Choices") : nullptr, "Choice"); }

bool Found(Platform::Node* choice) {
    Platform::Node* checkmark = choice ? choice->Find("Checkmark") : nullptr;
    return checkmark && checkmark->ActiveSelf();
}

WorkPlayerSupport::AnswerFinder NameTheShape() {
    return Choose(AnswerButtons, [](Platform::Node* task, Platform::Node* button) {
        return ShapeShown(button->Find("Shape")) == ShapeShown(task->Find("Thing/ScaleBase/Picture"));
    });
}

// With circle asked and the pictures circle (found), star, circle, heart, the right form gives the
// third picture alone and the wrong form gives the star alone, since one miss is enough.
std::vector<Platform::Node*> PictureTaps(Platform::Node* task, bool isRight) {
    std::vector<Platform::Node*> taps;
    const std::string asked = task ? ShapeShown(task->Find("ShapeInfo/Shape")) : std::string();
    for (Platform::Node* picture : Pictures(task)) {
        if ((ShapeShown(picture->Find("ScaleBase/Picture")) == asked) != isRight || (isRight && Found(picture))) continue;
        taps.push_back(picture);
        if (!isRight) break;
    }
    return taps;
}

// Every right picture is tapped: the task ends on the last one.
WorkPlayerSupport::AnswerFinder EveryPictureOfTheShape() { return WorkPlayerSupport::TapsFinder(PictureTaps); }

// Pairs each card with the first panel left that fits. Cards circle and star with panels star and
// circle give circle to the second panel and star to the first. A card without a fitting panel is
// passed over, and the wrong form stops after one move.
WorkPlayerSupport::Moves PanelMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    if (!task) return moves;
    std::vector<SelectShape::ShapePanel*> panels;
    for (auto* panel : task->GetComponentsInChildren<SelectShape::ShapePanel>(false))
        if (panel->GetDropComponent()->CanDrop()) panels.push_back(panel);
    for (auto* card : task->GetComponentsInChildren<DraggableSpriteCard>(false)) {
        // A placed card takes no more drags: its collider is off.
        auto* collider = card->GetNode()->Find("Sprite")->GetComponent<Platform::BoxCollider2D>();
        if (collider && !collider->Enabled()) continue;
        const std::string shape = ShapeShown(card->GetNode()->Find("Sprite"));
        for (auto it = panels.begin(); it != panels.end(); ++it)
            if ((ShapeShown((*it)->m_spriteRenderer->GetNode()) == shape) == isRight) {
                moves.emplace_back(card->GetNode(), (*it)->GetDropComponent()->GetNode());
                // A used panel leaves the list, so two cards of one shape go to two panels. The
                // erase invalidates the iterator, so the loop must end here.
                panels.erase(it);
                break;
            }
        if (!isRight && !moves.empty()) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder CardsOntoPanelsOfTheirShape() { return WorkPlayerSupport::DragFinder(PanelMoves); }

WorkPlayerSupport::Moves ShapeCardMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    if (!task) return moves;
    // The places a card may go, and the shape they show.
    std::vector<std::pair<Platform::Node*, std::string>> places;
    for (auto* panel : task->GetComponentsInChildren<SelectShape::ShapePanel>(false))
        if (panel->GetDropComponent()->CanDrop()) places.emplace_back(panel->GetDropComponent()->GetNode(), ShapeShown(panel->m_spriteRenderer->GetNode()));
    if (Platform::Node* panel = task->Find("Panel"))
        if (auto* drop = panel->Find("Drop")->GetComponent<DropComponent>(); drop->CanDrop()) places.emplace_back(drop->GetNode(), ShapeShown(panel->Find("Shape")));
    // The asked shape is read from the first place, so there must be one.
    if (places.empty()) return moves;
    const std::string asked = places.front().second;
    for (auto* card : task->GetComponentsInChildren<SelectShape::ShapeCard>(false)) {
        if (!card->m_collider2D->Enabled()) continue;
        if ((ShapeShown(card->m_spriteRenderer->GetNode()) == asked) != isRight) continue;
        // Stops once every place has a card, which also keeps the index on the next line in range:
        // the count of moves so far is the index of the next free place.
        if (moves.size() == places.size()) break;
        moves.emplace_back(card->GetNode(), places[moves.size()].first);
        if (!isRight) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder CardsOntoTheirShape() { return WorkPlayerSupport::DragFinder(ShapeCardMoves); }

// Only a picture whose shape stands among the shapes can start a line. With pictures star and
// circle and shapes circle and heart, the star is passed over; the circle goes to circle when
// right and to heart when wrong.
WorkPlayerSupport::Moves ConnectLines(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves lines;
    if (!task) return lines;
    std::vector<std::pair<Platform::Node*, std::string>> pictures, shapes;
    for (auto* panel : task->GetComponentsInChildren<SelectShape4::ShapePanel>(false)) {
        Platform::Node* dot = panel->GetDragConnectDot()->GetNode();
        if (panel->m_spriteRenderer.Get()) pictures.emplace_back(dot, ShapeShown(panel->m_spriteRenderer->GetNode()));
        else shapes.emplace_back(dot, ShapeShown(panel->m_shapeInfoPanel->m_shapeSpriteRenderer->GetNode()));
    }
    for (const auto& [from, shape] : pictures)
        for (const auto& [to, other] : shapes)
            if (other == shape) {
                // All shapes are gone through again, since the wrong form needs the ones that
                // differ from the match just found.
                for (const auto& [end, endShape] : shapes)
                    if ((endShape == shape) == isRight) lines.emplace_back(from, end);
                return lines;
            }
    return lines;
}

WorkPlayerSupport::AnswerFinder LinePictureToItsShape() { return WorkPlayerSupport::LineFinder(ConnectLines); }

}  // namespace MyProject::SelectShapeFinders

// The controller class these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SelectShapeTapController", [](const PlayedTemplate& t) {
        // One controller runs both tapping screens, so the end of the template's name decides
        // which finder answers.
        return ByTemplateEnding(t, {{"/name", {&SelectShapeFinders::NameTheShape}}, {"/all", {&SelectShapeFinders::EveryPictureOfTheShape}}});
    }},
    {"SelectShape2Controller", {&SelectShapeFinders::CardsOntoPanelsOfTheirShape}},
    {"SelectShapeCardController", {&SelectShapeFinders::CardsOntoTheirShape}},
    {"SelectShape4Controller", {&SelectShapeFinders::LinePictureToItsShape}},
};
}  // namespace
}  // namespace MyProject
