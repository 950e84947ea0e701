#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A question a young child cannot answer, in front of an action meant for adults.
class IParentalGateDialog {
public:
    virtual ~IParentalGateDialog() = default;
    // True: passed, and the gate stays open until CloseAsync (or the screen goes). False: failed or
    // cancelled, and the gate has closed itself.
    virtual Platform::Task<bool> OpenAsync() = 0;
    virtual Platform::Task<void> CloseAsync() = 0;
};

// A long-press question: two numbers, the right answer and the answers offered in button order.
class IParentalGateDialogData {
public:
    virtual ~IParentalGateDialogData() = default;
    virtual int Number1() const = 0;
    virtual int Number2() const = 0;
    virtual int Answer() const = 0;
    virtual const std::vector<int>& AnswerArray() const = 0;
};

}  // namespace MyProject
