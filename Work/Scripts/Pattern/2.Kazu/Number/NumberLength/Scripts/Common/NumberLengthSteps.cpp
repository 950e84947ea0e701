/*
 * Supplies the pieces the length works are built from: copies of number and arrow templates laid
 * over a ruler's unit cells and played as a count, a wait that a touch can cut short, the scoring
 * of a tap, and random lengths, choices and title values. A CountingRun is used in two steps,
 * since PlayAsync plays what Prepare stored. A PendingJudgement keeps the token source of its
 * newest wait, which Drop cancels. The free functions keep nothing between calls and act on the
 * objects passed in.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"

namespace MyProject::NumberLengthSteps {

// The centre of cell k is mark k moved back by half a unit: after 2 and count 3 give cells 3, 4
// and 5 and need marks up to index 5. A count of 0 gives an empty list. `source` must not be null,
// as its parent is read at once.
std::vector<glm::vec2> CellCentres(const NumberLength::NumberLengthTable& ruler, int after, int count, Platform::Node* source) {
    Platform::Node* space = source->Parent();
    const std::vector<glm::vec2>& marks = ruler.ScaleLayoutPositions();
    const float half = ruler.ScaleLayoutSpacing() / 2.0f;
    Platform::Node* rulerNode = ruler.GetNode();
    std::vector<glm::vec2> out;
    for (int k = after + 1; k <= after + count; ++k) {
        // With marks 0 to 10 the list has 11 entries and cell 10 is the last; a negative `after`
        // fails the lower bound.
        if (k < 1 || k >= static_cast<int>(marks.size())) throw Platform::ArgumentOutOfRangeException("unit cell " + std::to_string(k) + " is off the ruler");
        const glm::vec2 local = marks[static_cast<size_t>(k)] - glm::vec2(half, 0.0f);
        const glm::vec3 world = rulerNode->TransformPoint({local, 0.0f});
        // The ruler and the copies may hang under different parents, so the point goes through
        // world space; without a parent, local and world x are the same.
        const float x = space ? space->InverseTransformPoint(world).x : world.x;
        out.emplace_back(x, source->LocalPosition().y);
    }
    return out;
}

namespace {
// The world width a counted number needs (two digits at the template's size).
constexpr float kNumberWidth = 1.0f;
}  // namespace

void CountingRun::Prepare(const NumberLength::NumberLengthTable& ruler, CorrectNumberEffect* numberSource, Platform::SpriteRenderer* arrowSource,
                          int after, int count) {
    if (!numberSource) throw Platform::NullReferenceException("the counted numbers' template");
    m_numbers = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(numberSource, CellCentres(ruler, after, count, numberSource->GetNode()));
    // On a long ruler the units are narrower than a two-digit number: the numbers shrink to fit them.
    const float unit = glm::length(ruler.GetNode()->TransformPoint({ruler.ScaleLayoutSpacing(), 0, 0}) - ruler.GetNode()->TransformPoint({0, 0, 0}));
    // A unit 0.5 wide in the world halves the numbers; a unit of 1 or wider leaves them at the
    // template's size.
    const float fit = std::min(1.0f, unit / kNumberWidth);
    for (CorrectNumberEffect* number : m_numbers) number->GetNode()->SetLocalScale(number->GetNode()->LocalScale() * fit);
    // Emptied even without an arrow template, so that PlayAsync does not fade in the arrows of an
    // earlier run.
    m_arrows.clear();
    if (arrowSource) {
        // The arrow spans one unit of the ruler, in the arrow's own space.
        Platform::Node* space = arrowSource->GetNode()->Parent();
        // Subtracting two converted points cancels the offset between the nodes and leaves the
        // width of one unit.
        const glm::vec3 a = space->InverseTransformPoint(ruler.GetNode()->TransformPoint({0, 0, 0}));
        const glm::vec3 b = space->InverseTransformPoint(ruler.GetNode()->TransformPoint({ruler.ScaleLayoutSpacing(), 0, 0}));
        // The template itself is resized before it is copied, so the copies are made from it at
        // this width.
        Sorvel::SpriteRendererExtensionMethods::SetSizeX(arrowSource, b.x - a.x);
        m_arrows = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(arrowSource, CellCentres(ruler, after, count, arrowSource->GetNode()));
        // Each arrow fades in with its number.
        for (Platform::SpriteRenderer* copy : m_arrows) {
            Platform::Color color = copy->color();
            color.a = 0.0f;
            copy->SetColor(color);
        }
    }
    CorrectNumberEffectExtensionMethods::Ready(m_numbers);
}

Platform::Task<> CountingRun::PlayAsync(const Platform::Component* owner, TweenJumpSetting jump) const {
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    options.isForce = true;
    // The callback owns this copy of the list, so refilling m_arrows does not change a run that is
    // already playing.
    std::vector<Platform::SpriteRenderer*> arrows = m_arrows;
    options.onStep = [arrows](int i) {
        if (i < static_cast<int>(arrows.size())) TweenFadeInOneShotExtensionMethods::PlayFadeIn(arrows[static_cast<size_t>(i)]);
    };
    co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(m_numbers, owner, jump, options);
}

// Cancellation of its own token becomes the result false, while any other cancellation passes on
// to the caller. With waits of 0.5 s begun at 0 s and 0.3 s, the first gives false and the second
// gives true at about 0.8 s if nothing drops it.
Platform::Task<bool> PendingJudgement::WaitAsync(const Platform::Component* owner, double seconds) {
    Drop();
    // The local pointer keeps the source alive after Drop has reset the member, because the
    // handler below still has to ask whether this wait was the one cancelled.
    auto cts = std::make_shared<Platform::CancellationTokenSource>();
    m_cts = cts;
    bool dropped = false;
    try {
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, seconds, false, Platform::PlayerLoopTiming::Update, cts->Token());
    } catch (const Platform::OperationCanceledException&) {
        // Dropped by a touch or a later wait; the owner going cancels the caller too.
        if (!cts->IsCancellationRequested()) throw;
        dropped = true;
    }
    // A later wait may have put its own source here; clearing that one would make IsPending false
    // and leave Drop nothing to cancel.
    if (m_cts == cts) m_cts.reset();
    co_return !dropped;
}

void PendingJudgement::Drop() {
    if (m_cts) m_cts->Cancel();
    m_cts.reset();
}

bool JudgeChoice(const Platform::Component* owner, WorkVoicePlayer& voices, IWorkMixScene& scene, int chosen, int answer, bool readAloud) {
    const bool isCorrect = chosen == answer;
    // Stopped before the chosen number is read, so that the work's voices do not run on over it.
    voices.Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    if (readAloud) VoiceUtils::Play(owner, chosen, nullptr, false);
    if (!isCorrect) scene.Miss();
    return isCorrect;
}

bool JudgeNumberButton(const Platform::Component* owner, WorkVoicePlayer& voices, IWorkMixScene& scene, int chosen, int answer, NumberButton* button) {
    // The hop goes with the sound, before a wrong answer's miss is counted.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, chosen == answer);
    return JudgeChoice(owner, voices, scene, chosen, answer, true);
}

namespace {
// Three number buttons around the difference, within 0 to 9.
constexpr int kChoiceRange = 5, kLargestChoice = 9, kChoiceCount = 3;
}  // namespace

// The longer length is drawn from difference + 1 to longest, which keeps the shorter at 1 or more:
// for 3 and 10 it is 4 to 10, and a draw of 7 gives 7 and 4. The difference must be below
// `longest`, or there is nothing to draw from; NumberLengthRows::Check holds the rows to that.
std::vector<int> DifferenceLengths(int difference, int longest) {
    std::vector<int> longer;
    for (int v = difference + 1; v <= longest; ++v) longer.push_back(v);
    const int l = Sorvel::EnumerableExtensionMethods::ElementAtRandom(longer);
    std::vector<int> lengths{l, l - difference};
    Sorvel::EnumerableExtensionMethods::Shuffle(lengths);
    return lengths;
}

// A button reports its index and not its number, so the caller must keep the returned list to look
// the number up when onTap runs.
std::vector<int> MakeDifferenceButtons(NumberButton* source, float spacing, int difference,
                                       std::function<Platform::Task<>(int index, NumberButton* button)> onTap) {
    if (!source) throw Platform::NullReferenceException("the number button template");
    std::vector<int> choices = ChoiceNumbersCreator::Create(difference, kChoiceRange, kLargestChoice, kChoiceCount, 0);
    const std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(source, kChoiceCount, spacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, choices, [onTap](int index, NumberButton* button) { return onTap(index, button); });
    return choices;
}

// Works on world positions, so the two nodes need not share a parent. Copies under `parent` keep
// their local y and so move with it to the row.
void MoveToRow(Platform::Node* parent, Platform::Node* ribbon) {
    if (!parent) throw Platform::NullReferenceException("the counted numbers' parent");
    const glm::vec3 at = parent->Position();
    parent->SetPosition({at.x, ribbon->Position().y, at.z});
}

// For the variants whose titles name a length, NumberLengthRows::Check has looked for the same
// reading at load, so a row that passed it does not end in this exception.
const HowToCountTypeNumberMaster& CounterRow(int length) {
    const HowToCountTypeNumberMaster* row = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::TU, length);
    if (!row) throw Platform::InvalidOperationException("no reading of the length " + std::to_string(length) + " with the counter TU");
    return *row;
}

WorkTitleValue LengthValue(const std::string& name, int length) {
    const HowToCountTypeNumberMaster& row = CounterRow(length);
    return {name, row.NumberText(), row.VoiceFileName()};
}

WorkTitleValue ColorValue(const std::string& name, const std::string& mark, CommonSpriteColorType type) {
    return {name, ColorTagExtensionMethods::WithColorTag(mark, type), CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(type)};
}

}  // namespace MyProject::NumberLengthSteps
