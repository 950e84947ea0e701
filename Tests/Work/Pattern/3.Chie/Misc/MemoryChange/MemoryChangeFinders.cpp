/*
 * Answers two memory screens by tapping their live nodes, with one shared tap sequence and a
 * separate node picker for each screen. The sequence presses the memory button if the question is
 * not up yet, waits for the question, and only then asks the picker for a node. The pickers keep
 * no state: they compare the picture paths shown at the moment of the call, so they must run while
 * those pictures are set.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryChange/MemoryChangeFinders.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::MemoryChangeFinders {

namespace {
// The copies a clone made beside its template: the active children.
std::vector<Platform::Node*> Copies(Platform::Node* parent) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) out.push_back(parent->GetChild(i));
    return out;
}

std::vector<std::string> Paths(const std::vector<Platform::Node*>& nodes) {
    std::vector<std::string> out;
    for (Platform::Node* n : nodes) out.push_back(WorkPlayerSupport::ShownPicturePath(n));
    return out;
}

bool Has(const std::vector<std::string>& paths, const std::string& path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); }

// Taps the memory button when it still stands, then waits until the question's taps are free.
WorkPlayerSupport::AnswerFinder MemoryThenTap(Platform::Node* (*target)(Platform::Node*, bool), const char* memoryButton,
                                              const char* answerPart) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.picks = [target](Platform::Node* task, bool isRight) { return std::vector<Platform::Node*>{target(task, isRight)}; };
    // Captures by value because the finder outlives this call; the two names are copied as
    // pointers only, so they must be string literals or live as long.
    finder.answer = [=](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        Platform::Node* button = task->Find(memoryButton);
        Platform::Node* answers = task->Find(answerPart);
        if (!button || !answers) return false;
        // An active answer part means the memory step is already done, as on a second answer to
        // the same question, so the button is not tapped again.
        if (!answers->ActiveSelf()) {
            Platform::UITestInput::Tap(button);
            if (!player.WaitUntil([&] { return answers->ActiveSelf() && !TapBlocker::IsBlock(); }, 3000, "the question after the curtain"))
                return false;
        }
        Platform::Node* node = target(task, isRight);
        if (!node) return false;
        Platform::UITestInput::Tap(node);
        if (!isRight) {
            // The steps give the wrong answer's tap block time to start; without them the wait
            // could end at once. The wait's result is not used, so true means the tap was made.
            player.Step(3);
            player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 1200, "the wrong answer's routine");
        }
        return true;
    };
    return finder;
}
}  // namespace

Platform::Node* SpriteChoice(Platform::Node* task, bool isRight) {
    Platform::Node* correct = task ? task->Find("Correct/Picture") : nullptr;
    if (!correct) return nullptr;
    const std::string remembered = WorkPlayerSupport::ShownPicturePath(correct);
    // With isRight false this returns the first choice whose path differs from the remembered one.
    for (Platform::Node* choice : Copies(task->Find("Choices")))
        if ((WorkPlayerSupport::ShownPicturePath(choice->Find("ScaleBase/Picture")) == remembered) == isRight) return choice;
    return nullptr;
}

std::vector<Platform::Node*> SetSlots(Platform::Node* task, const char* set) {
    std::vector<Platform::Node*> out;
    // Only active groups count, but their children are taken whether active or not.
    for (Platform::Node* group : Copies(task ? task->Find(set) : nullptr))
        for (int i = 0; i < group->ChildCount(); ++i) out.push_back(group->GetChild(i));
    return out;
}

Platform::Node* PicturesButton(Platform::Node* task, bool isRight) {
    const std::vector<std::string> source = Paths(SetSlots(task, "SourcePictures"));
    const std::vector<std::string> dest = Paths(SetSlots(task, "DestPictures"));
    for (Platform::Node* button : Copies(task ? task->Find("AnswerPhase") : nullptr)) {
        const std::string path = WorkPlayerSupport::ShownPicturePath(button->Find("Picture"));
        // True when exactly one set holds the picture, whichever way the change went. With source
        // A, B, C and dest A, B, button C gives true != false and is right; D, in neither set,
        // gives false != false and is wrong.
        if ((Has(source, path) != Has(dest, path)) == isRight) return button;
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder Sprite() { return MemoryThenTap(&SpriteChoice, "MemoryButton", "Choices"); }
WorkPlayerSupport::AnswerFinder Pictures() { return MemoryThenTap(&PicturesButton, "MemoryPhase/MemoryButton", "AnswerPhase"); }

namespace {
const AnswerRegistration registrations[]{{"MemorySprite1Controller", {&Sprite}}, {"MemoryPicturesController", {&Pictures}}};
}  // namespace

}  // namespace MyProject::MemoryChangeFinders
