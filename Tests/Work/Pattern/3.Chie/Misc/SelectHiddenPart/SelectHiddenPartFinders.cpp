// Answers the hidden-part works from what stands on screen: the picture each button, card or half shows
// is compared with the sample's, the shape's or the other half's by its sprite.
#include "Tests/Work/Pattern/3.Chie/Misc/SelectHiddenPart/SelectHiddenPartFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectHiddenPartFinders {

// Finds right and wrong answers by comparing sprites on screen, without asking the controllers.
// ShowsSame and Shown are the shared base: CoverButton, CardMoves and JoinButton search with them,
// and Cover, Card and Join wrap those searches as finders, which the table at the end ties to
// controller names. A null node, a missing renderer or an empty sprite counts as not the same,
// even against another empty one.
bool ShowsSame(Platform::Node* a, Platform::Node* b) {
    auto* ra = a ? a->GetComponent<Platform::SpriteRenderer>() : nullptr;
    auto* rb = b ? b->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return ra && rb && ra->sprite() && ra->sprite() == rb->sprite();
}

// Looks at direct children alone; a null task or a missing parent gives an empty list.
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* parent) {
    std::vector<Platform::Node*> out;
    Platform::Node* node = task ? task->Find(parent) : nullptr;
    if (!node) return out;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (Platform::Node* child = node->GetChild(i); child->ActiveSelf()) out.push_back(child);
    return out;
}

namespace {

// Comparing the match with isRight lets one loop serve both searches: false returns the first
// button that differs from the sample.
Platform::Node* CoverButton(Platform::Node* task, bool isRight) {
    Platform::Node* sample = task ? task->Find("Sample/Picture") : nullptr;
    for (Platform::Node* button : Shown(task, "Choices"))
        if (ShowsSame(button->Find("ScaleBase/Picture"), sample) == isRight) return button;
    return nullptr;
}

WorkPlayerSupport::Moves CardMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    Platform::Node* shape = task ? task->Find("Shape/Scale/Picture") : nullptr;
    Platform::Node* drop = task ? task->Find("Shape/Scale/Drop") : nullptr;
    // Right and wrong cards go to the same drop, and one move is enough.
    for (Platform::Node* card : Shown(task, "Cards"))
        if (drop && ShowsSame(card->Find("Scale/Sprite"), shape) == isRight) {
            moves.emplace_back(card, drop);
            break;
        }
    return moves;
}

// Same is right when the halves match and wrong when they differ, so it is chosen whenever joins
// equals isRight; halves that differ with isRight false give Same.
Platform::Node* JoinButton(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    const bool joins = ShowsSame(task->Find("Pair/LeftSlot/Left"), task->Find("Pair/RightSlot/Right"));
    return task->Find(joins == isRight ? "Answers/Same" : "Answers/Different");
}

}  // namespace

WorkPlayerSupport::AnswerFinder Cover() {
    return {[](Platform::Node* task) { return CoverButton(task, true); }, [](Platform::Node* task) { return CoverButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder Card() { return WorkPlayerSupport::DragFinder(CardMoves); }

WorkPlayerSupport::AnswerFinder Join() {
    return {[](Platform::Node* task) { return JoinButton(task, true); }, [](Platform::Node* task) { return JoinButton(task, false); }};
}

namespace {
const AnswerRegistration registrations[]{
    {"SelectHiddenPart1Controller", {&Cover}},
    {"SelectHiddenPart2Controller", {&Card}},
    {"SelectHiddenPart3Controller", {&Join}},
};
}  // namespace

}  // namespace MyProject::SelectHiddenPartFinders
