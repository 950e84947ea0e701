/*
 * Answers tasks of the curtain memory works by tapping through the simulated UI input. Each finder
 * carries two callbacks: answer raises the curtain if that is still to do and then taps a right or
 * wrong target, while picks only returns the nodes to tap and leaves the curtain alone. Both read
 * the live node tree by path, and a missing node they check for ends in false or an empty list.
 * The table at the end ties each finder to a controller name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCurtain/MemoryCurtainFinders.h"

#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::MemoryCurtainFinders {

namespace {

// Both works ask only once the memory button has dropped and raised the curtain: the first try of a
// task taps it and waits until taps are free again.
bool CurtainRaised(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task) {
    Platform::Node* memory = task->Find("MemoryButton");
    if (!memory) return false;
    // An inactive button counts as the curtain already raised, so a second try on the same task
    // goes straight to its answer.
    if (memory->ActiveSelf()) {
        Platform::UITestInput::Tap(memory);
        player.Step(3);
        if (!player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 1800, "the curtain up again")) return false;
    }
    return true;
}

bool TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* target) {
    if (!target) return false;
    Platform::UITestInput::Tap(target);
    player.Step(3);
    return true;
}

const Platform::Sprite* PictureOf(Platform::Node* shape) {
    Platform::Node* picture = shape ? shape->Find("Picture") : nullptr;
    const auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

// The shown choice whose picture is (or is not) the sample's.
Platform::Node* Choice(Platform::Node* task, bool right) {
    Platform::Node* choices = task->Find("Choices");
    const Platform::Sprite* sample = PictureOf(task->Find("Sample"));
    // Without the check on sample, a choice lacking a picture would equal the null sample and pass
    // as the right one.
    if (!choices || !sample) return nullptr;
    for (int i = 0; i < choices->ChildCount(); ++i) {
        Platform::Node* choice = choices->GetChild(i);
        if (choice->ActiveSelf() && (PictureOf(choice) == sample) == right) return choice;
    }
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Illustration() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task || !CurtainRaised(player, task)) return false;
        Platform::Node* correct = task->Find("Board/Pictures/Correct");
        if (!correct) return false;
        if (isRight) return TapAndSettle(player, correct);
        // Inside the picture, near the corner farthest from the change.
        Platform::Node* pictures = task->Find("Board/Pictures");
        const glm::vec2 middle = Platform::UITestInput::ScreenPosition(pictures);
        const glm::vec2 change = Platform::UITestInput::ScreenPosition(correct);
        const glm::vec2 half = Platform::UITestInput::ScreenPosition(task->Find("Board/Pictures/Corner")) - middle;
        // Starts at the middle itself, so a corner wins only by being strictly farther from the
        // change. With middle (500, 400), half (200, 100) and change (600, 400), the right-hand
        // points lie about 90 away against the middle's 100, the left-hand ones about 261; the
        // first of those, (350, 475), is tapped.
        glm::vec2 away{};
        for (const glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)}) {
            const glm::vec2 at = half * sign * 0.75f;
            if (glm::distance(middle + at, change) > glm::distance(middle + away, change)) away = at;
        }
        Platform::UITestInput::TapAt(middle + away);
        player.Step(3);
        return true;
    };
    finder.picks = [](Platform::Node* task, bool isRight) -> std::vector<Platform::Node*> {
        // A wrong answer here is a bare screen position, so there is no node to hand back.
        if (!isRight) return {};
        Platform::Node* correct = task->Find("Board/Pictures/Correct");
        return correct ? std::vector<Platform::Node*>{correct} : std::vector<Platform::Node*>{};
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder Shape() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // The order matters: the choice is looked up only after the curtain has risen, and a null
        // one makes the tap report false.
        return task && CurtainRaised(player, task) && TapAndSettle(player, Choice(task, isRight));
    };
    finder.picks = [](Platform::Node* task, bool isRight) -> std::vector<Platform::Node*> {
        Platform::Node* choice = Choice(task, isRight);
        return choice ? std::vector<Platform::Node*>{choice} : std::vector<Platform::Node*>{};
    };
    return finder;
}

}  // namespace MyProject::MemoryCurtainFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"MemoryIllustration1Controller", {&MemoryCurtainFinders::Illustration}},
    {"MemoryCurtainShapeController", {&MemoryCurtainFinders::Shape}},
};
}  // namespace
}  // namespace MyProject
