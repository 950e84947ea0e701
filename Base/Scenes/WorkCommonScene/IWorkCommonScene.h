#pragma once
#include "Base/Scripts/Work/Header/IHasWorkHeaderTitleText.h"

namespace MyProject::WorkCommon {

// What a task scene holds of the common work scene it loaded.
class IWorkCommonScene : public IHasWorkHeaderTitleText {
public:
    // Every entrance at its end at once.
    virtual void CompleteIn() = 0;
};

}  // namespace MyProject::WorkCommon
