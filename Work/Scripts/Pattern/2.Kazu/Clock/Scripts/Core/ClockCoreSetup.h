#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class ClockWithNumberButton;
class DigitalClockButton;

// What the clock cores share while they build their screen.
namespace ClockCoreSetup {

// InvalidOperationException naming the screen unless there are count times and correct is one of
// them by pointer, so a task always has its right answer on screen.
void CheckChoices(const std::vector<ClockTime>& times, const ClockTime& correct, std::size_t count, const std::string& screen);

// count faces of distinct colours up to maxSizeId and the voices of times, loaded together; the
// faces once both are in.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadFacesAndVoicesAsync(const Platform::Component* component,
                                                                                       const std::vector<ClockTime>& times, int count, int maxSizeId);

// count different digital faces and the voices of times, loaded together.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadDigitalFacesAndVoicesAsync(const Platform::Component* component,
                                                                                              const std::vector<ClockTime>& times, int count);

// Button i gets face i and time i; a tap starts onClickAsync(i) without waiting for it.
void SetupButtons(const std::vector<ClockWithNumberButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync);
void SetupButtons(const std::vector<DigitalClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync);

}  // namespace ClockCoreSetup

}  // namespace MyProject
