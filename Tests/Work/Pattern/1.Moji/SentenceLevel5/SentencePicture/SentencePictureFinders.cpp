/*
 * Finds what to tap in a picture-sentence work to answer it rightly or wrongly. Each lookup starts
 * from the task node, fetches the work's controller and reads the right answer from it, giving
 * null or an empty list when that controller is absent. The public functions wrap these lookups as
 * finders, and the table at the end ties each finder to a controller class name. The listening
 * work needs more than a lookup: its finder drives the player itself, since the picture must be
 * revealed before the tap.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentencePicture/SentencePictureFinders.h"

#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Scripts/SentencePart1/SentencePart1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePartListen/Scripts/PartListenCore1/PartListenCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/SentenceSpriteCombine1/SentenceSpriteCombine1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/SentenceSpriteCombine2/SentenceSpriteCombine2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentencePictureFinders {

namespace {

using SentenceSpriteCombine::SentenceSpriteCombine1::SentenceSpriteCombine1Controller;
using SentenceSpriteCombine::SentenceSpriteCombine2::SentenceSpriteCombine2Controller;

// Returns the first button whose rightness matches the request. With the correct index 2, a wrong
// answer is button 0; with the correct index 0, it is button 1. If no button qualifies, the result
// is null.
Platform::Node* BlankButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceSpriteCombine1Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((static_cast<int>(i) == work->CorrectIndex()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

// The button showing the picture, or null.
Platform::Node* ButtonOf(const SentenceSpriteCombine2Controller& work, const CommonSpriteMaster* picture) {
    // Pictures are matched by pointer, not by content, so both must come from the same loaded
    // rows. Choices and buttons run in parallel, and at() throws if there are fewer buttons than
    // choices.
    for (size_t i = 0; i < work.Choices().size(); ++i)
        if (work.Choices()[i] == picture) return work.Buttons().at(i)->GetNode();
    return nullptr;
}

std::vector<Platform::Node*> NameTaps(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceSpriteCombine2Controller>() : nullptr;
    // Exactly two names are required, which also makes the indexing below valid.
    if (!work || work->Corrects().size() != 2) return {};
    const auto& corrects = work->Corrects();
    // One tap is enough for a wrong answer, because the second name is out of order as the first
    // tap.
    if (!isRight) return {ButtonOf(*work, corrects[1])};
    return {ButtonOf(*work, corrects[0]), ButtonOf(*work, corrects[1])};
}

Platform::Node* Part(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentencePart::SentencePart1::SentencePart1Controller>() : nullptr;
    return work ? PartTarget(task, work->m_correctButton->GetNode(), isRight) : nullptr;
}

// Finds the node even while the picture is hidden; making it tappable is left to the caller.
Platform::Node* HeardPart(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<PartListenCore::PartListenCore1::PartListenCore1Controller>() : nullptr;
    return work ? PartTarget(task, work->m_correctButton->GetNode(), isRight) : nullptr;
}

}  // namespace

Platform::Node* PartTarget(Platform::Node* task, Platform::Node* correct, bool isRight) {
    // A missing part comes back as null for either kind of answer, so a wrong answer is never
    // invented without a part to measure from.
    if (!correct || isRight) return correct;
    Platform::Node* farthest = nullptr;
    // Starting below zero lets the first corner found win even at distance 0.
    float distance = -1.0f;
    for (const char* corner : {"Corner1", "Corner2", "Corner3", "Corner4"}) {
        Platform::Node* node = task->Find(std::string("Board/SpriteParent/Corners/") + corner);
        // A corner absent from the template is skipped; with none at all the result is null.
        if (!node) continue;
        const float d = glm::distance(node->Position(), correct->Position());
        // The comparison is strict, so of two equally distant corners the earlier one is kept.
        if (d > distance) farthest = node, distance = d;
    }
    return farthest;
}

WorkPlayerSupport::AnswerFinder BlankPicture() {
    return {[](Platform::Node* task) { return BlankButton(task, true); }, [](Platform::Node* task) { return BlankButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder TwoNamesInOrder() { return WorkPlayerSupport::TapsFinder(&NameTaps); }

WorkPlayerSupport::AnswerFinder PictureParts() {
    return {[](Platform::Node* task) { return Part(task, true); }, [](Platform::Node* task) { return Part(task, false); }};
}

// The listen button first while the picture is still hidden, then the part or a corner.
WorkPlayerSupport::AnswerFinder HeardPictureParts() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<PartListenCore::PartListenCore1::PartListenCore1Controller>() : nullptr;
        Platform::Node* node = HeardPart(task, isRight);
        // Returning false before any tap reports that there was nothing to answer.
        if (!work || !node) return false;
        // Listening happens only while the picture is hidden, so a further answer on the same task
        // goes straight to the tap.
        if (!work->IsRevealed()) {
            Platform::UITestInput::Tap(work->m_listenButton->GetNode());
            // The wait is bounded; if the reveal does not come within 1200 steps, the tap below is
            // still sent.
            for (int k = 0; k < 1200 && !work->IsRevealed(); ++k) player.Step();
        }
        Platform::UITestInput::Tap(node);
        if (!isRight) {
            // A few steps pass first so that the tap can take effect before the blocker is polled;
            // polling at once could find it not yet raised. The loop then waits, up to 600 steps,
            // until taps are free for the next answer.
            player.Step(3);
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
        }
        // True means that the tap was sent, not that the work has judged it.
        return true;
    };
    return finder;
}

}  // namespace MyProject::SentencePictureFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The class names are plain strings, so renaming a controller means changing its entry by hand.
// Each entry holds the function that builds a finder, not a finished finder.
const AnswerRegistration registrations[]{
    {"PartListenCore1Controller", {&SentencePictureFinders::HeardPictureParts}},
    {"SentencePart1Controller", {&SentencePictureFinders::PictureParts}},
    {"SentenceSpriteCombine1Controller", {&SentencePictureFinders::BlankPicture}},
    {"SentenceSpriteCombine2Controller", {&SentencePictureFinders::TwoNamesInOrder}},
};
}  // namespace
}  // namespace MyProject
