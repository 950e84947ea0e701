/*
 * Registers the screen as a component and keeps its memory in one function-local static, built on
 * first use and outliving every screen instance.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectApple/Scripts/SelectApple1/SelectApple1Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectApple1 {

PLATFORM_REGISTER_COMPONENT(SelectApple1Controller, SelectApple1Controller);

SelectAppleCore::Memory& SelectApple1Controller::Remembered() {
    static SelectAppleCore::Memory memory;
    return memory;
}

}  // namespace MyProject::SelectApple1
