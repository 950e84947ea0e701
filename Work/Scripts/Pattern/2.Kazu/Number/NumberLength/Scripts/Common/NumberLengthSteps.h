#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace Platform {
class Component;
class Node;
class SpriteRenderer;
}  // namespace Platform
namespace MyProject {
class HowToCountTypeNumberMaster;
class IWorkMixScene;
class NumberButton;
class WorkVoicePlayer;
namespace NumberLength {
class NumberLengthTable;
}
}  // namespace MyProject

// What the length works of both families share beside their rows.
namespace MyProject::NumberLengthSteps {

// Places over the centres of unit cells after + 1 to after + count (cell k lies between marks k - 1 and
// k), left to right, for copies of `source`: the centres' x in its parent's space, its own local y.
std::vector<glm::vec2> CellCentres(const NumberLength::NumberLengthTable& ruler, int after, int count, Platform::Node* source);

// A count of units along a ruler: a number over each unit cell (and an arrow under it), hidden until it plays.
class CountingRun {
public:
    // The count units after mark `after`, from copies of the templates; arrowSource nullptr: no arrows.
    void Prepare(const NumberLength::NumberLengthTable& ruler, CorrectNumberEffect* numberSource, Platform::SpriteRenderer* arrowSource, int after,
                 int count);
    // The numbers 1 to count one after another, each arrow fading in with its number, the count read at the end.
    Platform::Task<> PlayAsync(const Platform::Component* owner, TweenJumpSetting jump) const;

private:
    CorrectNumberEffectExtensionMethods::Effects m_numbers;
    std::vector<Platform::SpriteRenderer*> m_arrows;
};

// The one judgement of a drag that waits for the ribbon to be left alone: a new wait drops the one before,
// and Drop (a touch) drops the one waiting.
class PendingJudgement {
public:
    // True once `seconds` of game time have passed undisturbed; false when dropped meanwhile. Cancelled
    // (OperationCanceledException) when the owner goes.
    Platform::Task<bool> WaitAsync(const Platform::Component* owner, double seconds);
    void Drop();
    bool IsPending() const { return m_cts != nullptr; }

private:
    std::shared_ptr<Platform::CancellationTokenSource> m_cts;
};

// A tapped choice judged as every length work judges one: the work's voices stop, the right or wrong sound
// plays, the chosen number is read aloud when readAloud, and a wrong one counts a miss. True when right.
bool JudgeChoice(const Platform::Component* owner, WorkVoicePlayer& voices, IWorkMixScene& scene, int chosen, int answer, bool readAloud);
// The same for a number button, which also hops as right or wrong.
bool JudgeNumberButton(const Platform::Component* owner, WorkVoicePlayer& voices, IWorkMixScene& scene, int chosen, int answer, NumberButton* button);

// The difference works' two lengths, [longer, longer - difference] in random order, the longer at most
// `longest`; and their three number buttons (choices around the difference, 0 to 9), from the template.
std::vector<int> DifferenceLengths(int difference, int longest);
std::vector<int> MakeDifferenceButtons(NumberButton* source, float spacing, int difference,
                                       std::function<Platform::Task<>(int index, NumberButton* button)> onTap);

// Moves `parent` (of the counted numbers and arrows) to the height of a ribbon's row, keeping its x.
void MoveToRow(Platform::Node* parent, Platform::Node* ribbon);

// The counter reading of a length ("3 つ" and its voice); InvalidOperationException when it has none.
const HowToCountTypeNumberMaster& CounterRow(int length);
// The title value `name` that shows a length with its counter and reads it.
WorkTitleValue LengthValue(const std::string& name, int length);
// The title value `name` that shows the row's mark in a ribbon's colour and says the colour.
WorkTitleValue ColorValue(const std::string& name, const std::string& mark, CommonSpriteColorType type);

}  // namespace MyProject::NumberLengthSteps
