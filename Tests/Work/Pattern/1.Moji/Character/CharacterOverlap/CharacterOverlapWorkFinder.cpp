/*
 * Finds the input with which the work player answers three overlapped kana screens, right or wrong
 * as asked. Each finder reads the live task node when it is called: two compare kana with the
 * texts drawn under the "Overlap" child, and one compares the controller's choices with its
 * answer. The writing finder wraps the general one for drawn kana and replaces only its wrong
 * answer. A static table at the end links the finders to controller class names.
 */
#include "Tests/Work/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlapWorkFinder.h"

#include <set>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap1/CharacterOverlap1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterOverlapWorks {

WorkPlayerSupport::AnswerFinder EveryKana() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        Platform::Node* overlap = task->Find("Overlap");
        // Without an overlap there is nothing to compare with, so no taps are returned.
        if (!overlap) return taps;
        // The overlapped kana as drawn: the live copies under the overlap.
        std::set<std::string> shown;
        for (auto* text : overlap->GetComponentsInChildren<Platform::TextMesh>()) shown.insert(text->text());
        for (auto* button : task->GetComponentsInChildren<ClickableCharacterText>()) {
            // Skips a button whose state does not fit the wanted answer. With か shown, its button
            // has a count of 1: a right answer taps it, a wrong one passes over it.
            if (shown.count(button->Text()->text()) == 0 ? isRight : !isRight) continue;
            taps.push_back(button->GetNode());
            // One wrong button is enough, while a right answer collects them all.
            if (!isRight) break;
        }
        return taps;
    });
}

namespace {
// Returns null when the task or its controller is absent, or when no choice fits.
Platform::Node* Picture(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<CharacterOverlap::CharacterOverlap1::CharacterOverlap1Controller>() : nullptr;
    if (!work) return nullptr;
    // Buttons and choices share their index, so button i shows choice i.
    for (size_t i = 0; i < work->SpriteButtons().size(); ++i)
        if ((work->Choices()[i] == work->Answer()) == isRight) return work->SpriteButtons()[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder WhichPicture() {
    return {[](Platform::Node* task) { return Picture(task, true); }, [](Platform::Node* task) { return Picture(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteColouredKana() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    // Copied before finder.answer is replaced, so the new function can still call the plain
    // writing.
    const auto write = finder.answer;
    finder.answer = [write](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (isRight) return write(player, task, true);
        const std::string asked = DrawCharacterWorks::AskedCharacter(task);
        Platform::Node* overlap = task->Find("Overlap");
        // Empty texts are passed over. Without an overlap the list is empty and the plain wrong
        // writing below is used.
        for (auto* text : overlap ? overlap->GetComponentsInChildren<Platform::TextMesh>() : std::vector<Platform::TextMesh*>{})
            if (!text->text().empty() && text->text() != asked) return DrawCharacterWorks::Write(player, task, text->text());
        // A name of one repeated kana has no rival on screen.
        return write(player, task, false);
    };
    return finder;
}

}  // namespace MyProject::CharacterOverlapWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The class names are plain text, so a renamed controller has to be changed here by hand. Only the
// third entry gives a result, AllCorrect, since its wrong kana is taken as a retry.
const AnswerRegistration registrations[]{
    {"CharacterOverlap1Controller", {&CharacterOverlapWorks::WhichPicture}},
    {"CharacterOverlap2Controller", {&CharacterOverlapWorks::EveryKana}},
    {"CharacterOverlap3Controller", {&CharacterOverlapWorks::WriteColouredKana, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
