#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject {

// What the rest-time checker needs of the rest dialog, which is built from UI widgets.
class IRestStartDialog {
public:
    virtual ~IRestStartDialog() = default;
    // Ends when the child closes the dialog; cancelled when the dialog is destroyed first.
    virtual Platform::Task<void> OpenAsync(int restTimeMinutes) = 0;
};

}  // namespace MyProject
