#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the dot-to-dot work.
namespace MyProject::ConnectTheDotsFinders {

// The right answer is one stroke through every dot not yet reached, in label order; the wrong one a stroke
// into the dot after the next one (one miss).
WorkPlayerSupport::AnswerFinder JoinTheDots();

}  // namespace MyProject::ConnectTheDotsFinders
