#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the question, reading and long-sentence works.
namespace MyProject::SentenceQuestionFinders {

// Three word buttons: right, the button of the asked element's word; wrong, another.
WorkPlayerSupport::AnswerFinder WordButtons();
// Eight sentence pieces: right, the piece that is the asked word; wrong, another piece.
WorkPlayerSupport::AnswerFinder SentencePieces();
// The read button, once its fade-in has ended; there is no wrong answer: a tap on the passage is taken
// and counts nothing.
WorkPlayerSupport::AnswerFinder ReadButton();
// Two or three vertical answer buttons: right, the right answer's; wrong, another.
WorkPlayerSupport::AnswerFinder PassageAnswers();
// Sentence cards: right, the card of the picture's right sentence; wrong, another.
WorkPlayerSupport::AnswerFinder SentenceCards();

}  // namespace MyProject::SentenceQuestionFinders
