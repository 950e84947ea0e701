#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the particle card and line works (the handwriting ones take
// DrawCharacterWorks::Finder).
namespace MyProject::ParticleCardLineWorks {

// The card of the shown sentence's particle onto the blank; wrong: the other card.
WorkPlayerSupport::AnswerFinder ParticleCards();
// Each picture to the sentence its picture's row says (known from the shown picture); wrong: a
// picture to another sentence.
WorkPlayerSupport::AnswerFinder SentenceLines();

}  // namespace MyProject::ParticleCardLineWorks
