#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"

namespace Platform {
class Component;
class Node;
class Sprite;
class TextBase;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class NumberButton;
class SpriteButtonWithNumberSimple;
class TapBlocker;
class TweenFadeInOneShot;
}  // namespace MyProject

// The steps of a counting screen answered by choosing a number: the pictures counted, the number
// buttons, the judging, the gather and the count-up. The addition and subtraction screens and the
// other counting works call the ones they need in their own order; nothing here keeps state between calls.
namespace MyProject::CountingChoice {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// Which pictures a layout may show: small ones, narrow ones for layouts that stack many, or ones both
// small and narrow.
enum class PictureSize { Small, SmallWidth, SmallAndSmallWidth };

struct PictureChoice {
    const CommonSpriteMaster* row = nullptr;
    std::shared_ptr<Platform::Sprite> sprite;
};

// Picture choice: an unused picture group of the run that number works may use, its sprite loaded
// for the core. InvalidOperationException when the picture table has none that qualifies.
Platform::Task<PictureChoice> ChoosePictureAsync(const Platform::Component* core, PictureSize size = PictureSize::Small);

// Picture groups: count copies of the hidden source under parent on the centred grid, each with the
// sprite, no tap action and its number hidden. A count of 0 makes none.
Pictures ClonePictures(SpriteButtonWithNumberSimple* source, int count, Platform::Node* parent, int columns, glm::vec2 spacing,
                       const std::shared_ptr<Platform::Sprite>& sprite);

// Fitting a group: shrinks parent (never grows it) so the grid of count pictures, columns to a row and
// spacing in the parent's units, fits in area (in the units parent stands in); returns the scale.
float FitGroup(Platform::Node* parent, int count, int columns, glm::vec2 spacing, glm::vec2 area);

// Number labels, in decimal.
void ShowNumber(Platform::TextBase* text, int number);

// Choice buttons: one centred row, button i showing choiceNumbers[i] and starting onTap(i, button)
// when tapped, random strong colours, popped in once the host has played the task in.
using ChoiceTap = std::function<Platform::Task<>(int index, NumberButton* button)>;
std::vector<NumberButton*> CloneChoiceButtons(NumberButton* source, const std::vector<int>& choiceNumbers, float spacing, ChoiceTap onTap);

// Title voices: "work_header_kazu_1/NNN_work_header_kazu_1.ogg" and the number voices (0 to 100).
std::string HeaderVoice(int index);
std::string NumberVoice(int number);

// Judging: taps stay blocked while the returned handle lives.
std::shared_ptr<TapBlocker> BlockTaps();
// The tapped number's voice (which stops the title speech) and the right-or-wrong chime.
void PlayNumberAndChime(const Platform::Component* core, IWorkMixScene& scene, int number, bool isCorrect);
// Hop when right, shake when wrong, on the tapped control and then on every picture of each group.
void PlayCorrectIncorrect(const Platform::Component* tapped, const std::vector<Pictures>& groups, bool isCorrect);

// Correct delay: 1 s bound to the core (none under the automatic-play test).
Platform::Task<> CorrectDelayAsync(const Platform::Component* core);

// Targets of the gathered grid: the centred grid of count places.
std::vector<glm::vec2> GatherTargets(int count, int columns, glm::vec2 spacing);

// Gather: the frame (if any) fades in, the pictures move under parent keeping where they stand and
// glide to their targets, scaled to scale when given; awaited, tied to the core.
struct Gather {
    TweenFadeInOneShot* frame = nullptr;
    Platform::Node* parent = nullptr;
    Pictures pictures;
    std::vector<glm::vec2> targets;
    bool isScale = false;
    float scale = 1.0f;
};
Platform::Task<> GatherAsync(const Platform::Component* core, const Gather& gather);
// The gather into a fading-in frame (or under parent, without a frame when it is null): the pictures
// glide to the centred grid of count places and scale to scale.
Gather GatherInto(TweenFadeInOneShot* frame, Platform::Node* parent, Pictures pictures, int count, int columns, glm::vec2 spacing, float scale);
// The correct delay, the gather and the count-up at the given pace, in that order.
Platform::Task<> DelayGatherAndCountAsync(const Platform::Component* core, const Gather& gather, NumberEffectSpeedType speed, int addNumber = 1);

// Count-up from addNumber by addNumber over the pictures (1, 2, 3, … for pictures of one) at the given
// pace; the total is spoken and not awaited.
Platform::Task<> CountUpAsync(const Platform::Component* core, const Pictures& pictures, NumberEffectSpeedType speed, int addNumber = 1);
// The same over any counted objects (pictures followed by half pictures, say).
Platform::Task<> CountUpAsync(const Platform::Component* core, std::vector<IPlayableNumberSequenceEffect*> items, NumberEffectSpeedType speed,
                              int addNumber = 1);

// The pictures of several groups in order, as one list.
Pictures Concat(const std::vector<Pictures>& groups);

}  // namespace MyProject::CountingChoice
