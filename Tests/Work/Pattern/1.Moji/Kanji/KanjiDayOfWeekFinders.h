#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the weekday kanji works.
namespace MyProject::KanjiDayOfWeekFinders {

// A traced kanji (the hidden kanji of work 1, the model's kanji of the kanji tracing rows): right, the
// finger follows every stroke; wrong, a stray line in the field's corner, which tracing does not count.
WorkPlayerSupport::AnswerFinder Trace();
// The choice works 2, 4 and 5: right, the button of the right kanji, word or reading; wrong, another.
WorkPlayerSupport::AnswerFinder Choice();

}  // namespace MyProject::KanjiDayOfWeekFinders
