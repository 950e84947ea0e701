#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the story works: cards dragged into the "?" slots.
namespace MyProject::PassTimeWorks {

// One slot: right, the card of the slot's step; wrong, the other card.
WorkPlayerSupport::AnswerFinder NextPicture();
// Two slots: right, each card into its slot; wrong, the upper slot's card into the lower slot.
WorkPlayerSupport::AnswerFinder TwoPictures();
// The story row's slot: right, the card that continues the branch; wrong, the other.
WorkPlayerSupport::AnswerFinder StoryRow();

}  // namespace MyProject::PassTimeWorks
