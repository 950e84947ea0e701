/*
 * Reads the shadow screens off their live nodes and gives the test player the buttons to tap for a
 * right or a wrong answer. Shadows collects the shadow nodes that exist, Buttons compares the
 * pictures they hide with the picture on each button, and Finder turns the result into taps. Both
 * controllers are registered with the same finder, since Shadows copes with either layout.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/SelectWhichShadowDouble/SelectWhichShadowDoubleFinder.h"

#include <algorithm>
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectWhichShadowDoubleFinder {

std::vector<Platform::Node*> Shadows(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    // Tries the paths of both layouts and keeps those found, so the caller need not know which
    // screen it has. A null task gives an empty list.
    for (const char* path : {"Shadows/Shadow1", "Shadows/Shadow2", "Rotate/Shadow"})
        if (Platform::Node* shadow = task ? task->Find(path) : nullptr) out.push_back(shadow);
    return out;
}

std::vector<Platform::Node*> Buttons(Platform::Node* task, bool isHidden) {
    std::vector<std::string> hidden;
    for (Platform::Node* shadow : Shadows(task)) hidden.push_back(WorkPlayerSupport::ShownPicturePath(shadow->Find("Shadow")));
    std::vector<Platform::Node*> out;
    Platform::Node* board = task ? task->Find("Choices") : nullptr;
    for (int i = 0; board && i < board->ChildCount(); ++i) {
        Platform::Node* button = board->GetChild(i);
        if (!button->ActiveSelf()) continue;
        const std::string shown = WorkPlayerSupport::ShownPicturePath(button->Find("ScaleBase/Picture"));
        // Keeps a button when "its picture is hidden" equals what was asked for, so one loop
        // serves both the right and the wrong buttons.
        if ((std::find(hidden.begin(), hidden.end(), shown) != hidden.end()) == isHidden) out.push_back(button);
    }
    return out;
}

namespace {

// A right answer taps every hidden picture's button, as the two-shadow task ends only after both.
WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps = Buttons(task, isRight);
        // One wrong picture is one miss.
        if (!isRight && taps.size() > 1) taps.resize(1);
        return taps;
    });
}

const AnswerRegistration registrations[]{{"SelectWhichShadowDouble1Controller", {&Finder}}, {"SelectWhichShadowDouble2Controller", {&Finder}}};

}  // namespace

}  // namespace MyProject::SelectWhichShadowDoubleFinder
