/*
 * Works out the right answers from the numbers on screen and hands them to the shared finders for
 * steppers, number buttons and picture buttons. The table at the end ties each finder to a
 * controller class by name.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionMany/NumberAdditionManyFinders.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionManyFinders {

namespace {
// The answer is the missing part: a total of 7 with 3 on the left gives 4.
int HowManyMore(Platform::Node* task) {
    return WorkPlayerSupport::NumberShownAt(task, "Question/Total") - WorkPlayerSupport::NumberShownAt(task, "Question/Left");
}
}  // namespace

WorkPlayerSupport::AnswerFinder Layout33() {
    // Gives the signed distance still to step, from the number shown at that moment. With an
    // answer of 4 and 1 showing it is 3, at 4 it is 0, and past the answer it turns negative.
    return WorkPlayerSupport::StepperFinder("Controls/PlusButton", "Controls/MinusButton", [](Platform::Node* task) {
        return HowManyMore(task) - WorkPlayerSupport::NumberShownAt(task, "Controls/Current");
    });
}

WorkPlayerSupport::AnswerFinder Layout34() { return WorkPlayerSupport::NumberButtonFinder(&HowManyMore); }

WorkPlayerSupport::AnswerFinder PictureChoices() { return NumberAdditionWorkFinders::PictureButtons("Sentence/Total", "Sentence/Left"); }

}  // namespace MyProject::NumberAdditionManyFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The finder functions are passed uncalled, and the names have to match the controller classes
// exactly.
const AnswerRegistration registrations[]{
    {"NumberAdditionCore33Controller", {&NumberAdditionManyFinders::Layout33, WorkResult::AllCorrect}},
    {"NumberAdditionCore34Controller", {&NumberAdditionManyFinders::Layout34}},
    {"NumberAdditionMany1Controller", {&NumberAdditionManyFinders::PictureChoices}},
};
}  // namespace
}  // namespace MyProject
