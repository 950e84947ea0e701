#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the larger-or-smaller and more-or-fewer works, read off the screens.
namespace MyProject::LargerMoreFinders {

// Right, a balloon of the asked extreme number; wrong, a balloon of another number.
WorkPlayerSupport::AnswerFinder ExtremeBalloon();
// Right, every balloon on the asked side of the sample, one after another (the task ends on the last);
// wrong, one on the other side.
WorkPlayerSupport::AnswerFinder BeyondSampleBalloons();
// Right, the answer of a panel (or a touch in the frame of a group, beside its pictures) of the asked
// extreme count; wrong, another.
WorkPlayerSupport::AnswerFinder CountPanels();
WorkPlayerSupport::AnswerFinder CountButtons();
// Right, the answer of the thing of six (more asked) or four; wrong, the other.
WorkPlayerSupport::AnswerFinder MixedPictures();
// Right, the shape of nine cells (more asked) or eight; wrong, the other.
WorkPlayerSupport::AnswerFinder BoxShapes();

}  // namespace MyProject::LargerMoreFinders
