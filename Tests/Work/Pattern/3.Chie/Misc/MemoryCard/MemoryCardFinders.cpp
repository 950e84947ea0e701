#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCard/MemoryCardFinders.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::MemoryCardFinders {

namespace {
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
    return !choices.empty() && choices.front()->LocalScale().x > 0.99f;
}
}  // namespace

std::vector<Platform::Node*> Cards(Platform::Node* task) { return ActiveChildren(task->Find("Cards")); }
std::vector<Platform::Node*> Choices(Platform::Node* task) { return ActiveChildren(task->Find("ChoiceButtonBase")); }

Platform::Node* HiddenCard(Platform::Node* task) {
    for (Platform::Node* card : Cards(task))
        if (card->Find("Back")->ActiveSelf()) return card;
    return nullptr;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    Platform::Node* hidden = HiddenCard(task);
    if (!hidden) return nullptr;
    const std::string picture = WorkPlayerSupport::ShownPicturePath(hidden->Find("Front/Picture"));
    for (Platform::Node* choice : Choices(task))
        if ((WorkPlayerSupport::ShownPicturePath(choice->Find("Picture")) == picture) == isRight) return choice;
    return nullptr;
}

WorkPlayerSupport::AnswerFinder Memory() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        Platform::Node* memoryBase = task->Find("MemoryButtonBase");
        if (memoryBase && memoryBase->ActiveSelf()) {
            player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "the memory button free");
            Platform::UITestInput::Tap(task->Find("MemoryButtonBase/MemoryButton"));
        }
        if (!player.WaitUntil([task] { return ChoicesOut(task); }, 1200, "the choices out")) return false;
        Platform::Node* choice = Choice(task, isRight);
        if (!choice) return false;
        Platform::UITestInput::Tap(choice);
        // The last right answer holds its block through the host's clear: no failure when it lasts.
        player.Step(3);
        for (int k = 0; k < 1200 && TapBlocker::IsBlock(); ++k) player.Step();
        return true;
    };
    return finder;
}

}  // namespace MyProject::MemoryCardFinders

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"MemoryCardCore1Controller", {&MemoryCardFinders::Memory}}};
}  // namespace
}  // namespace MyProject
