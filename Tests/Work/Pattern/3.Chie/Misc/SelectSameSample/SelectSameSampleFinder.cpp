/*
 * Works out from the shown screen which board buttons to tap. The registered finder asks Copies,
 * which compares the picture path of each button from Buttons with the sample's: equal paths are
 * right answers, different ones wrong. TapAndSettle is the shared way to tap a node and run the
 * player until the tap blocker lets go.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/SelectSameSample/SelectSameSampleFinder.h"

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectSameSampleFinder {

bool TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    // These frames let a block raised by the tap appear; without them the wait could end on its
    // first look, before the answer has begun.
    player.Step(3);
    return player.WaitUntil([] { return !TapBlocker::IsBlock(); }, kWallClockFrames, "the answer");
}

std::vector<Platform::Node*> Buttons(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    Platform::Node* board = task ? task->Find("Choices") : nullptr;
    for (int i = 0; board && i < board->ChildCount(); ++i)
        if (board->GetChild(i)->ActiveSelf()) out.push_back(board->GetChild(i));
    return out;
}

std::vector<Platform::Node*> Copies(Platform::Node* task, bool isCopy) {
    Platform::Node* sample = task ? task->Find("Sample/Picture") : nullptr;
    const std::string samplePath = sample ? WorkPlayerSupport::ShownPicturePath(sample) : std::string();
    std::vector<Platform::Node*> out;
    // With an empty sample path, a button whose own path is empty would compare equal and pass for
    // a copy, so neither kind is given.
    if (samplePath.empty()) return out;
    for (Platform::Node* button : Buttons(task))
        if ((WorkPlayerSupport::ShownPicturePath(button->Find("ScaleBase/Picture")) == samplePath) == isCopy) out.push_back(button);
    return out;
}

namespace {

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps = Copies(task, isRight);
        // One wrong picture is one miss.
        if (!isRight && taps.size() > 1) taps.resize(1);
        return taps;
    });
}

const AnswerRegistration registrations[]{{"SelectSameSampleController", {&Finder}}};

}  // namespace

}  // namespace MyProject::SelectSameSampleFinder
