#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji theme works with screens of their own: verb works 2 and 4,
// category works 3 and 4, study work 2, select work 1,
// the kanji word find.
namespace MyProject::KanjiOwnAFinders {

// Verb work 2: right, the button of the pictured word; wrong, another one.
WorkPlayerSupport::AnswerFinder VerbWordChoice();
// Study work 2: right, the button of the pictured word; wrong, another one.
WorkPlayerSupport::AnswerFinder StudyWordChoice();
// Select work 1: right, the picture of the asked word; wrong, another picture.
WorkPlayerSupport::AnswerFinder SelectPicture();
// Kanji word find: right, the word's cells in word order; wrong, a cell outside the word.
WorkPlayerSupport::AnswerFinder WordFindTaps();
// Verb work 4: the kanji panel's line to the pictured word's reading (right) or to the other (wrong).
WorkPlayerSupport::Moves VerbReadingLines(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder VerbReadingLine();
// Category work 3: right, the drawn category's name; wrong, the other name.
WorkPlayerSupport::AnswerFinder CategoryName();
// Category work 4: right, the category's kanji written; wrong, another kanji shown, which the canvas
// tells apart (a retry, no miss).
WorkPlayerSupport::AnswerFinder CategoryWriting();

}  // namespace MyProject::KanjiOwnAFinders
