// The shape study works in the playable-works table. Shapes touched one by one: the right answer touches
// every picture once; there is nothing wrong to touch, so the wrong try touches one picture of several,
// which leaves the task open. The hidden shape: the right answer taps the picture, the wrong try the
// shape's name below it, which takes no tap.
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
namespace {

std::vector<Platform::Node*> Pictures(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    for (SpriteButtonWithCheckmark* button : task->GetComponentsInChildren<SpriteButtonWithCheckmark>()) out.push_back(button->GetNode());
    return out;
}

WorkPlayerSupport::AnswerFinder TouchEveryPicture() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.picks = [](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> pictures = Pictures(task);
        if (!isRight) pictures.resize(pictures.size() > 1 ? 1 : 0);
        return pictures;
    };
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> pictures = Pictures(task);
        if (pictures.empty() || (!isRight && pictures.size() < 2)) return false;
        if (!isRight) pictures.resize(1);
        for (Platform::Node* picture : pictures) {
            Platform::UITestInput::Tap(picture);
            player.Step(2);
            if (!player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the picture's voice to start")) return false;
        }
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

WorkPlayerSupport::AnswerFinder TapThePicture() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        Platform::Node* node = task ? task->Find(right ? "Stage/Picture" : "Name") : nullptr;
        return node ? std::vector<Platform::Node*>{node} : std::vector<Platform::Node*>{};
    });
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

const AnswerRegistration registrations[]{{"BasicStudyShape1Controller", {&TapThePicture, WorkResult::AllCorrect}},
                                         {"BasicStudyShape2Controller", {&TouchEveryPicture, WorkResult::AllCorrect}}};

}  // namespace
}  // namespace MyProject
