// Answers the spot-the-difference illustration works from their screens: the touch area over the
// difference is right, the gap between the two pictures on the wrong-answer area is wrong.
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SpotTheDifferenceIllustrationFinders {
namespace {

template <const char* Correct>
WorkPlayerSupport::AnswerFinder Tap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return task ? task->Find(Correct) : nullptr; };
    finder.wrong = [](Platform::Node* task) { return task ? task->Find("Board") : nullptr; };
    return finder;
}

constexpr char kPlain[] = "Board/Right/Picture/Correct";
constexpr char kFlip[] = "Board/RotateBase2/Mirror/Correct";

const AnswerRegistration registrations[]{{"SpotTheDifferenceIllustrationController", {&Tap<kPlain>}},
                                         {"SpotTheDifferenceIllustrationFlip1Controller", {&Tap<kFlip>}}};

}  // namespace
}  // namespace MyProject::SpotTheDifferenceIllustrationFinders
