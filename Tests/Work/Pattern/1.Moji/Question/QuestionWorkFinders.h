#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the reading and listening question works.
namespace MyProject::QuestionWorks {

// The answer buttons under the written question: right, the one showing the right answer of the shipped
// question whose text the screen shows; wrong, another.
WorkPlayerSupport::AnswerFinder ReadAndChoose();
// The same buttons, brought in first by a tap on the listen button.
WorkPlayerSupport::AnswerFinder ListenAndChoose();

}  // namespace MyProject::QuestionWorks
