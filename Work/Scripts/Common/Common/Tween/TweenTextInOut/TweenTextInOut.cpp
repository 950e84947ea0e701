/*
 * Each function looks the label up afresh and passes the call on to it, so nothing is kept between
 * a play and its stop. The false given to the search leaves inactive nodes out: a label
 * deactivated in between is not found.
 */
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

namespace TweenTextInOutExtensionMethods {

void PlayTweenTextInOut(const Component* target) { TweenSearch::First<TweenTextInOut>(target, false)->Play(false); }
Platform::Sequence PlayTweenTextInOutInOnly(const Component* target) { return TweenSearch::First<TweenTextInOut>(target, false)->PlayInOnly(); }
Platform::Sequence PlayTweenTextInOutOutOnly(const Component* target) { return TweenSearch::First<TweenTextInOut>(target, false)->PlayOutOnly(); }
void StopTweenTextInOut(const Component* target) { TweenSearch::First<TweenTextInOut>(target, false)->Stop(); }

}  // namespace TweenTextInOutExtensionMethods

}  // namespace MyProject
