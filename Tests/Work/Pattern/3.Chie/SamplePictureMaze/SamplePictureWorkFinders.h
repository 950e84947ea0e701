#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the two choice works on a picture pair (Work/Common/PictureMaze/
// SamplePicture1 and 2), from what the screen shows.
namespace MyProject::SamplePictureWorkFinders {

// Right: the picture button (or choice button, its picture under ScaleBase/Picture) showing the sample's
// picture; wrong: the other one.
WorkPlayerSupport::AnswerFinder SameAsSample();
// Right: "same" when the left and the right picture are one, else "different"; wrong: the other button.
WorkPlayerSupport::AnswerFinder SameOrDifferent();

}  // namespace MyProject::SamplePictureWorkFinders
