/*
 * Decides from the sprites on screen whether the samples all match their shadows, and from that
 * which of the two answer buttons is right. The work player gets the right and the wrong button
 * through the finder registered for ShadowSameManyController.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/ShadowSameMany/ShadowSameManyFinder.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ShadowSameManyFinder {

bool IsAllSame(Platform::Node* task) {
    for (int j = 1; task; ++j) {
        Platform::Node* sample = task->Find("Pairs/Samples/Sample" + std::to_string(j));
        Platform::Node* shadow = task->Find("Pairs/Shadows/Shadow" + std::to_string(j));
        // The first missing number ends the pairs: with two pairs, j is 3 here and the answer is
        // true. If even pair 1 is missing, j is 1 and the answer is false.
        if (!sample || !shadow) return j > 1;
        if (sample->GetComponent<Platform::SpriteRenderer>()->sprite() != shadow->GetComponent<Platform::SpriteRenderer>()->sprite()) return false;
    }
    return false;
}

namespace {

Platform::Node* Button(Platform::Node* task, bool isRight) {
    // "Same" is picked when both flags agree: the right button of a matching task, or the wrong
    // button of a differing one.
    return task ? task->Find(IsAllSame(task) == isRight ? "Answers/Same" : "Answers/Different") : nullptr;
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Button(task, true); };
    finder.wrong = [](Platform::Node* task) { return Button(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"ShadowSameManyController", {&Finder}}};

}  // namespace

}  // namespace MyProject::ShadowSameManyFinder
