#pragma once
#include "Work/Scripts/Common/Core/SelectAppleCore/SelectApple1Screen.h"

namespace MyProject::SelectApple1 {

// The three-picture named-thing screen of the mixed host, with the run-long memory of its own.
class SelectApple1Controller final : public SelectAppleCore::SelectApple1Screen {
public:
    static SelectAppleCore::Memory& Remembered();

protected:
    SelectAppleCore::Memory& RunMemory() override { return Remembered(); }
};

}  // namespace MyProject::SelectApple1
