#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the counter-word works, read off the live nodes of the task: the
// pictured thing's name in the title gives its counters (a wrong reading never uses one of them).
namespace MyProject::NumberHowToCountFinders {

// A reading button: the one whose reading uses a counter of the pictured thing, or another.
WorkPlayerSupport::AnswerFinder RightReading();
// The ten readings of 1 to 10: the one read with a counter the thing is not counted with, or another.
WorkPlayerSupport::AnswerFinder WrongReading();
// Ten pictures: right taps all ten, wrong taps one (no miss; the count goes on from there).
WorkPlayerSupport::AnswerFinder TenPictures();

}  // namespace MyProject::NumberHowToCountFinders
