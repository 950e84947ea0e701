#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ParticleAWorks {

// The sentence button of the right (and of the wrong) sentence, of every sentence choice work.
WorkPlayerSupport::AnswerFinder ChooseSentence();
// The particle button that fills the blank, and one that does not.
WorkPlayerSupport::AnswerFinder FillParticle();

}  // namespace MyProject::ParticleAWorks
