#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class ClockMaster;

// A clock face that answers a clock task when tapped.
class IClockButton {
public:
    virtual ~IClockButton() = default;
    virtual void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster, std::function<void()> onClick) = 0;
    // Marks the asked time on the face, where the face can.
    virtual void Play(const ClockMaster& clockMaster) = 0;
};

namespace IClockButtonExtensionMethods {
// Button i gets sprite i, row i and a click that calls onClick(i). Fewer sprites or rows than buttons
// throws IndexOutOfRangeException before any button changes.
void Setup(const std::vector<IClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
           const std::vector<const ClockMaster*>& clockMasters, std::function<void(int)> onClick);
// The click starts onClickAsync(i) and does not wait for it; its failure reaches the error handler.
void Setup(const std::vector<IClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
           const std::vector<const ClockMaster*>& clockMasters, std::function<Platform::Task<>(int)> onClickAsync);
}  // namespace IClockButtonExtensionMethods

}  // namespace MyProject
