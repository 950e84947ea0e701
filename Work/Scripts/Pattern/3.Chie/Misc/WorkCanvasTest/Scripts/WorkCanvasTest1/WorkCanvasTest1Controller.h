#pragma once
#include "Work/Scripts/Common/Core/SelectAppleCore/SelectApple1Screen.h"

namespace MyProject::WorkCanvasTest1 {

// The three-picture named-thing screen as the canvas host's test work: the same screen as the mixed
// host's, with a run-long memory apart from it, so tasks of one host never steer the other's choices.
class SelectApple1Controller final : public SelectAppleCore::SelectApple1Screen {
public:
    static SelectAppleCore::Memory& Remembered();

protected:
    SelectAppleCore::Memory& RunMemory() override { return Remembered(); }
};

}  // namespace MyProject::WorkCanvasTest1
