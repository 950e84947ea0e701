/*
 * Finds the tap target for the find-the-part work by passing the controller's correct button to
 * the shared sentence picture finder, and registers the right and wrong variants under the
 * controller's name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectPart/SelectPartFinders.h"

#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentencePicture/SentencePictureFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectPart/Scripts/WisdomSelectPart1/WisdomSelectPart1Controller.h"

namespace MyProject::SelectPartFinders {

Platform::Node* Part(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<WisdomSelectPart1::WisdomSelectPart1Controller>() : nullptr;
    // A null task or one without the controller gives nullptr. Once the controller is found its
    // button is followed directly, so it must be set by then.
    return work ? SentencePictureFinders::PartTarget(task, work->m_correctButton->GetNode(), isRight) : nullptr;
}

namespace {
WorkPlayerSupport::AnswerFinder Tap() {
    return {[](Platform::Node* task) { return Part(task, true); }, [](Platform::Node* task) { return Part(task, false); }};
}

const AnswerRegistration registrations[]{{"WisdomSelectPart1Controller", {&Tap}}};
}  // namespace

}  // namespace MyProject::SelectPartFinders
