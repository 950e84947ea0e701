#include "Work/Scripts/Pattern/3.Chie/Misc/WorkCanvasTest/Scripts/WorkCanvasTest1/WorkCanvasTest1Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkCanvasTest1 {

// Registered under its own name: the mixed host's screen holds the class name.
PLATFORM_REGISTER_COMPONENT(SelectApple1Controller, WorkCanvasTest1Controller);

SelectAppleCore::Memory& SelectApple1Controller::Remembered() {
    static SelectAppleCore::Memory memory;
    return memory;
}

}  // namespace MyProject::WorkCanvasTest1
