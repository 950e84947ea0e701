#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockFace.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {

class ClockWithNumberButton;
class CorrectIndices;
class DigitalClockButton;
class IClockButton;
class IWorkMixScene;
class WorkVoicePlayer;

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

// The source clocks a choice screen's template holds for its face.
struct ClockSources {
    ClockFace face;
    ClockWithNumberButton* analog;
    // Where the analog copies go; none: beside their source, as the digital copies always are.
    Platform::Node* analogParent;
    DigitalClockButton* digital;
};
// A choice screen's clocks in the order of their times, as components and as clocks.
struct PlacedClocks {
    std::vector<Platform::Component*> buttons;
    std::vector<IClockButton*> clocks;
};
// One copy of the face's source per time at positions, each with a face of its own (analog faces below
// the largest size) and its time, a tap starting onClickAsync(i); faces and voices are loaded first.
// InvalidOperationException when the template lacks the face's source.
Platform::Task<PlacedClocks> PlaceClocksAsync(const Platform::Component* owner, ClockSources sources, std::vector<ClockTime> times,
                                              std::vector<glm::vec2> positions, std::function<Platform::Task<>(int)> onClickAsync);

// The answers of the choice screens, the same for analog and digital clocks. Each holds a tap block
// to its end. buttons are all clocks of the screen, clock the tapped one.
struct ClockAnswer {
    Platform::Component* owner;
    IWorkMixScene& scene;
    WorkVoicePlayer& player;
    std::vector<const Platform::Component*> buttons;
};
// Tap to check: the clock pops its label, hops, is checked and read aloud; the task ends after the
// voice of the last clock not yet tapped and a pause.
Platform::Task<> TapToCheckAsync(ClockAnswer answer, IClockButton& clock, int index, ClockTime time, CorrectIndices& toFind);
// Find the clock: the tapped clock pops its label, hops or shakes and is read aloud; a wrong one is a
// miss at once, the right one is checked and answers after its voice and a pause. stopTitle also cuts
// the header's voice at the tap.
Platform::Task<> FindTheClockAsync(ClockAnswer answer, IClockButton& clock, int index, ClockTime tapped, ClockTime correct, bool stopTitle);

template <class Button>
std::vector<const Platform::Component*> AsComponents(const std::vector<Button*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}


}  // namespace ClockCoreSetup

}  // namespace MyProject
