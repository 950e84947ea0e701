#pragma once
#include <string>
#include "Platform/Tasks/Task.h"

namespace MyProject {

// What the error manager needs of the app's error dialog.
class IErrorDialog {
public:
    virtual ~IErrorDialog() = default;
    // Shows the message, waits for the close button and the close animation, then true; false when
    // the dialog could not run (the engine raised one of its own errors meanwhile).
    virtual Platform::Task<bool> OpenAsync(std::string message) = 0;
    // Shows the message and completes when the close button is tapped; the dialog stays on screen.
    virtual Platform::Task<void> OpenWithoutCloseAsync(std::string message) = 0;
};

}  // namespace MyProject
