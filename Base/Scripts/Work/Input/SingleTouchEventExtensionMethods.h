#pragma once

namespace MyProject {
class WorkArea;
}

namespace Sorvel {

class SingleTouchEvent;

namespace SingleTouchEventExtensionMethods {

// Limits the touches to the work area; a null work area changes nothing.
void SetData(SingleTouchEvent& singleTouchEvent, const MyProject::WorkArea* workArea);

}  // namespace SingleTouchEventExtensionMethods
}  // namespace Sorvel
