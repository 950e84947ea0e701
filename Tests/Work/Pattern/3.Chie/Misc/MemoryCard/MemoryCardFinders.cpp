/*
 * Taps through the card memory screens, reading their state off the node tree: which of a card's
 * Front and Back is active, and which picture path each card and choice shows. Both finders go
 * through ReachChoices first, which presses the memory button if it is still out and waits for the
 * choices, then pick a choice by comparing picture paths and tap it. Memory answers for the card
 * lying face down, MemoriseAll for the cards not face up, in child order. An answer gives false
 * when the choices do not come out or none fits.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCard/MemoryCardFinders.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"

namespace MyProject::MemoryCardFinders {

namespace {
// A null parent gives an empty list, so the result of a Find that met nothing can be passed
// straight in.
std::vector<Platform::Node*> ActiveChildren(Platform::Node* parent) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveSelf()) out.push_back(child);
    return out;
}

bool ChoicesOut(Platform::Node* task) {
    Platform::Node* base = task->Find("ChoiceButtonBase");
    if (!base || !base->ActiveSelf() || TapBlocker::IsBlock()) return false;
    const std::vector<Platform::Node*> choices = Choices(task);
    // The first choice stands for all: at a scale of 0.99 or less it is still popping in and the
    // choices do not count as out.
    return !choices.empty() && choices.front()->LocalScale().x > 0.99f;
}
}  // namespace

// The parent holds other children as well, such as the cursor of memorise-all, so a child counts
// as a card by its component.
std::vector<Platform::Node*> Cards(Platform::Node* task) {
    std::vector<Platform::Node*> cards;
    for (Platform::Node* node : ActiveChildren(task->Find("Cards")))
        if (node->GetComponent<MemoryCardComponent>()) cards.push_back(node);
    return cards;
}
std::vector<Platform::Node*> Choices(Platform::Node* task) { return ActiveChildren(task->Find("ChoiceButtonBase")); }

Platform::Node* HiddenCard(Platform::Node* task) {
    for (Platform::Node* card : Cards(task))
        if (card->Find("Back")->ActiveSelf()) return card;
    return nullptr;
}

namespace {
// A wrong choice of memorise-all shows no card already found: that one is no miss.
Platform::Node* Pick(Platform::Node* task, Platform::Node* card, bool isRight, bool skipFaceUp) {
    if (!card) return nullptr;
    const auto pictureOf = [](Platform::Node* c) { return WorkPlayerSupport::ShownPicturePath(c->Find("Front/Picture")); };
    const std::string picture = pictureOf(card);
    std::vector<std::string> faceUp;
    // The list stays empty unless skipFaceUp is set, and then a wrong choice need only differ from
    // the card's own picture.
    for (Platform::Node* shown : Cards(task))
        if (skipFaceUp && shown->Find("Front")->ActiveSelf()) faceUp.push_back(pictureOf(shown));
    for (Platform::Node* choice : Choices(task)) {
        const std::string shown = WorkPlayerSupport::ShownPicturePath(choice->Find("Picture"));
        // With the card showing A, B face up and choices A, B, C, a right pick gives A. A wrong
        // pick gives C with skipFaceUp and B without it. The face-up list plays no part in a right
        // pick, so a card already found can be asked for again.
        if (isRight ? shown == picture : shown != picture && std::find(faceUp.begin(), faceUp.end(), shown) == faceUp.end()) return choice;
    }
    return nullptr;
}
}  // namespace

Platform::Node* Choice(Platform::Node* task, bool isRight) { return Pick(task, HiddenCard(task), isRight, false); }
Platform::Node* ChoiceFor(Platform::Node* task, Platform::Node* card, bool isRight) { return Pick(task, card, isRight, true); }

namespace {
// The memory button when it is still out, then the choices once they have popped in.
bool ReachChoices(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task) {
    // On later answers within a task the button may be gone already; then the wait for the choices
    // starts at once.
    Platform::Node* memoryBase = task->Find("MemoryButtonBase");
    if (memoryBase && memoryBase->ActiveSelf()) {
        player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "the memory button free");
        Platform::UITestInput::Tap(task->Find("MemoryButtonBase/MemoryButton"));
    }
    return player.WaitUntil([task] { return ChoicesOut(task); }, 1200, "the choices out");
}

// A tap, then frames until the answer has been judged. The last right answer holds its block through
// the host's clear: no failure when it lasts.
void TapAndWait(WorkPlayerSupport::WorkPlayer& player, Platform::Node* choice) {
    Platform::UITestInput::Tap(choice);
    // The tap gets three frames to take effect before the block is read, or the loop could end
    // before the block has gone up.
    player.Step(3);
    for (int k = 0; k < 1200 && TapBlocker::IsBlock(); ++k) player.Step();
}
}  // namespace

WorkPlayerSupport::AnswerFinder Memory() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task || !ReachChoices(player, task)) return false;
        Platform::Node* choice = Choice(task, isRight);
        if (!choice) return false;
        TapAndWait(player, choice);
        return true;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder MemoriseAll() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task || !ReachChoices(player, task)) return false;
        // The cards to answer are fixed before the first tap, since each right pick turns one up
        // and would change the list while it is walked.
        std::vector<Platform::Node*> down;
        for (Platform::Node* card : Cards(task))
            if (!card->Find("Front")->ActiveSelf()) down.push_back(card);
        if (down.empty()) return false;
        // One wrong pick makes a wrong answer, so just the first card still down is asked for.
        if (!isRight) down.resize(1);
        // The last right pick ends the task and takes its nodes with it: nothing is read after it.
        for (size_t k = 0; k < down.size(); ++k) {
            // The choice is looked up afresh for every card, by the picture that card holds.
            Platform::Node* choice = ChoiceFor(task, down[k], isRight);
            if (!choice) return false;
            TapAndWait(player, choice);
        }
        return true;
    };
    return finder;
}

}  // namespace MyProject::MemoryCardFinders

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"MemoryCardCore1Controller", {&MemoryCardFinders::Memory}},
                                         {"MemoryCardAll1Controller", {&MemoryCardFinders::MemoriseAll}}};
}  // namespace
}  // namespace MyProject
