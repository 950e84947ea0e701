#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"

#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"

namespace Sorvel::SingleTouchEventExtensionMethods {

void SetData(SingleTouchEvent& singleTouchEvent, const MyProject::WorkArea* workArea) {
    if (!workArea) return;
    // A copy: it asks the host for the rectangle anew each time, and outlives the caller's reference.
    singleTouchEvent.SetData(workArea->Camera(), [area = *workArea] { return area.Rect(); });
}

}  // namespace Sorvel::SingleTouchEventExtensionMethods
