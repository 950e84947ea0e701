/*
 * Hides one numeral of a dial under a circle and offers three numbers, one of which belongs there.
 * SetupAsync settles the hidden numeral and the choices in an AnswerContext that the button
 * callback shares, so AnswerAsync judges a tap against the same data the buttons were given. A
 * right tap comes back through ClockBasicAnswer::FinishAsync to the clock's PlayCorrect, which
 * swaps the circle for the red numeral; a wrong one leaves the circle in place.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic4Controller.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasicAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockBasic4::ClockNumber, ClockBasic4ClockNumber);
PLATFORM_REGISTER_COMPONENT(ClockBasic4::ClockSpriteRenderer, ClockBasic4ClockSpriteRenderer);
PLATFORM_REGISTER_COMPONENT(ClockBasic4Controller, ClockBasic4Controller);

namespace ClockBasic4 {

// The numeral and the circle are switched oppositely, and IsHidden reads that state back from the
// circle instead of keeping a flag. The number is stored because PlayCorrect needs it to pick the
// red sprite.
void ClockNumber::Setup(int number, bool isHide) {
    m_number = number;
    m_numberSpriteRenderer->SetSprite(m_clockNumberSpriteSetting.GetSprite(number));
    m_numberSpriteRenderer->GetNode()->SetActive(!isHide);
    m_circleText->GetNode()->SetActive(isHide);
}

bool ClockNumber::IsHidden() const { return m_circleText->GetNode()->ActiveSelf(); }

void ClockNumber::PlayCorrect() {
    m_numberSpriteRenderer->GetNode()->SetActive(true);
    m_circleText->GetNode()->SetActive(false);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_tweenScaleOneShot2.Get());
    m_numberSpriteRenderer->SetSprite(m_clockNumberRedSpriteSetting.GetSprite(m_number));
}

void ClockSpriteRenderer::Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute, int hideNumber) {
    m_spriteRenderer->SetSprite(sprite);
    m_longHand->Setup(minute);
    m_shortHand->Setup(hour, minute);
    m_numbers = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_clockNumberSource.Get(), 12);
    // Cleared first so that a hideNumber outside 1 to 12 leaves no numeral marked and PlayCorrect
    // does nothing, rather than reaching a numeral of an earlier Setup.
    m_hideClockNumber = nullptr;
    for (int i = 0; i < 12; ++i) {
        ClockNumber* number = m_numbers[static_cast<size_t>(i)];
        number->Setup(i + 1, i + 1 == hideNumber);
        // Clockwise from twelve o'clock, numeral 1 at 30 degrees.
        const double angle = (30.0 * i + 30.0) * std::numbers::pi / 180.0;
        Platform::Node* node = number->GetNode();
        // Sine gives x and cosine y because the angle runs clockwise from the top. For i = 0 and a
        // distance of 1.75, 30 degrees gives about (0.875, 1.516); i = 11 reaches 360 degrees and
        // puts 12 at (0, 1.75).
        node->SetLocalPosition({static_cast<float>(std::sin(angle)) * m_distance, static_cast<float>(std::cos(angle)) * m_distance, node->LocalPosition().z});
        if (i + 1 == hideNumber) m_hideClockNumber = number;
    }
}

void ClockSpriteRenderer::PlayCorrect() {
    if (m_hideClockNumber) m_hideClockNumber->PlayCorrect();
}

}  // namespace ClockBasic4

struct ClockBasic4Controller::AnswerContext {
    IWorkMixScene* scene = nullptr;
    std::vector<int> choices;
    int hidden = 0;
};

// Tasks 1 to 4 draw from separate groups of three, so no two of them can hide the same numeral;
// task 5 draws from the whole list.
std::vector<int> ClockBasic4Controller::HideableNumbers(int taskNumber) {
    switch (taskNumber) {
        case 1: return {1, 2, 3};
        case 2: return {4, 5, 6};
        case 3: return {7, 8, 9};
        case 4: return {10, 11, 12};
        case 5: return ClockUtils::HourNumbers();
        default: throw Platform::ArgumentOutOfRangeException("no numerals to hide for task number " + std::to_string(taskNumber));
    }
}

Platform::Task<> ClockBasic4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    context->hidden = UsedValuesStatic::Get(HideableNumbers(setupData.TaskNumber()));
    std::vector<int> others;
    for (int n : ClockUtils::HourNumbers())
        if (n != context->hidden) others.push_back(n);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    // The hidden numeral was filtered out of others, so neither wrong choice can equal it. It
    // stands last here, and the shuffle that follows keeps the right button from being the third
    // every time.
    context->choices = {others[0], others[1], context->hidden};
    Sorvel::EnumerableExtensionMethods::Shuffle(context->choices);

    const auto faces = co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, 2);
    // The time has no bearing on the hidden numeral.
    const int hour = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(ClockUtils::HourNumbers(), 12);
    // At minute 0 the long hand points to twelve; with 12 left out of the draw, the short hand
    // does not lie under it.
    m_clockSpriteRenderer->Setup(faces.at(0), hour, 0, context->hidden);

    std::vector<NumberButton*> buttons;
    for (const auto& button : m_numberButtons) buttons.push_back(button.Get());
    // The callback's copy of context keeps the choices alive after SetupAsync has ended.
    ISetupWithButtonExtensionMethods::Setup(buttons, context->choices,
                                            [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    setupData.SetRowTitle({});
    std::vector<const Platform::Component*> entrance{m_clockSpriteRenderer.Get()};
    entrance.insert(entrance.end(), buttons.begin(), buttons.end());
    TweenSequenceInExtensionMethods::TweenSequenceIn(entrance);
}

Platform::Task<> ClockBasic4Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("ClockBasic4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    // The button's index is read as a place in choices, so that order must not change after the
    // buttons are set up. With choices {8, 5, 2} and 5 hidden, index 1 gives 5 and is right.
    const int tapped = context->choices.at(static_cast<size_t>(index));
    VoiceUtils::Play(this, tapped, nullptr);
    co_await ClockBasicAnswer::FinishAsync(this, *context->scene, tapped == context->hidden, m_clockSpriteRenderer.Get(), button,
                                           [this] { m_clockSpriteRenderer->PlayCorrect(); });
}

}  // namespace MyProject
