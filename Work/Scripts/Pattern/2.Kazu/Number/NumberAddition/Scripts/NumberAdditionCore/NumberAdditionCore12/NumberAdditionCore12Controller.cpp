/*
 * Offers three buttons that carry a number and its pictures, and asks for the two that make up the
 * total. Setup works out which positions are correct and stores them in a shared Context, from
 * which AnswerAsync strikes one off per find. The two may be found in either order, and a miss in
 * between loses nothing already found. When no position is left, the pictures of the found buttons
 * are gathered and counted by NumberAdditionSharedSteps.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore12/NumberAdditionCore12Controller.h"
#include <algorithm>
#include <array>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore12 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore12Controller, NumberAdditionCore12Controller);

namespace {
// Both the number of buttons made and the number of choices used: the two addends and one number
// that does not belong.
constexpr int kButtonCount = 3;
}  // namespace

// State of one problem across several taps; the button callbacks share it, so a find made in one
// tap is known to the next.
struct NumberAdditionCore12Controller::Context {
    // Left and right addend. For a double such as 4 + 4 both entries are the same.
    std::array<int, 2> correctNumbers{};
    // Button positions still to be found. The value here is replaced in SetupAsync before a button
    // exists.
    CorrectIndices correctIndices = CorrectIndices::Create(0);
    // In the order found; a button found twice is kept once.
    std::vector<NumberSpriteButton*> correctButtons;
    int totalNumber = 0;
    // Largest of the offered numbers; it picks out the button that gets the flag in the entrance
    // animation.
    int maxChoice = 0;
    IWorkMixScene* scene = nullptr;
    NumberEffectSpeedType numberEffectSpeedType{};
};

std::vector<int> NumberAdditionCore12Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    const int below = row.Int("choices_below");
    // The row's "choices" entry selects the builder. The within-ten one works from the two addends
    // alone; the limit from choices_below goes to the other.
    return row.Is("choices", "within_ten") ? NumberAdditionChoiceNumbers::AddendsAndDistractorWithinTen(problem.LeftNumber(), problem.RightNumber())
                                          : NumberAdditionChoiceNumbers::AddendsAndDistractorUpToTwenty(problem.LeftNumber(), problem.RightNumber(), below);
}

Platform::Task<> NumberAdditionCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // Guards the slice of three below, which would run past the end of a shorter list. A longer
    // list is accepted, and what follows the third choice is dropped.
    if (choiceNumbers.size() < kButtonCount) throw Platform::ArgumentException("three choices are needed");
    auto context = std::make_shared<Context>();
    const std::vector<int> choices(choiceNumbers.begin(), choiceNumbers.begin() + kButtonCount);
    context->correctNumbers = {patternMaster.LeftNumber(), patternMaster.RightNumber()};
    // Positions are collected, not values: for 3 + 4 with choices 4, 6, 3 these are 0 and 2. A
    // double such as 4 + 4 therefore needs the 4 on two buttons, so that there are two positions
    // to find.
    context->correctIndices =
        CorrectIndices::Create(choices, [&](int n) { return n == context->correctNumbers[0] || n == context->correctNumbers[1]; });
    context->totalNumber = patternMaster.TotalNumber();
    // Taken over the three kept choices, so a dropped larger number cannot win. The size check
    // above makes sure that the list is not empty.
    context->maxChoice = *std::max_element(choices.begin(), choices.end());
    context->scene = setupData.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    m_numberSpriteButtons = CloneExtensionMethods::Clone(m_numberSpriteButtonSource.Get(), kButtonCount, 1, m_numberButtonLayoutSpacing);
    for (size_t i = 0; i < m_numberSpriteButtons.size(); ++i) {
        NumberSpriteButton* button = m_numberSpriteButtons[i];
        const int number = choices[i];
        // The callback carries both the position, which is struck off correctIndices, and the
        // number, which is judged and spoken. All but this and the shared context are copies of
        // loop values.
        button->Setup(number, picture.sprite, [this, context, i, button, number] { AnswerAsync(context, static_cast<int>(i), button, number).Forget(); });
        // A button without pictures has nothing to animate and is skipped. The flag is true for
        // the largest number: with 4, 6, 3 that is the 6. Should two buttons share the largest
        // number, both get it.
        if (!button->SpriteButtons().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(button->SpriteButtons(), number == context->maxChoice);
    }

    // Just the total is named; saying the addends would give the answer away.
    data.SetRowTitle({{"total", std::to_string(context->totalNumber), VoiceUtils::GetVoiceFileName(context->totalNumber)}});
}

// Handles one tap. A wrong number ends in a miss, the first find ends after its checkmark, and the
// find that leaves no position open goes on to the count.
Platform::Task<> NumberAdditionCore12Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberSpriteButton* button, int number) {
    // Released at each return, so the child can go on to the next button after a miss or a first
    // find.
    auto block = TapBlocker::Block("NumberAdditionCore12.Answer");
    // Compared with both addends, so neither has to be found first.
    const bool isCorrect = number == context->correctNumbers[0] || number == context->correctNumbers[1];
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, nullptr);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        // correctButtons and correctIndices are left untouched, so an addend found earlier still
        // counts.
        context->scene->Miss();
        co_return;
    }
    auto& found = context->correctButtons;
    // A found button can be tapped again and is still judged correct. Without this check its
    // pictures would be gathered twice, and a 4 would bring 8.
    if (std::find(found.begin(), found.end(), button) == found.end()) found.push_back(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // A true result means that a correct position is still open. With choices 4, 6, 3 the tap on 4
    // stops here, and the later tap on 3 passes.
    if (context->correctIndices.Remove(index)) co_return;

    std::vector<SpriteButtonWithNumberSimple*> gathered;
    // Joined in the order of finding: 4 first and then 3 gives 4 + 3 pictures, the same 7 as the
    // other way round, so the count agrees with totalNumber.
    for (NumberSpriteButton* b : found) gathered.insert(gathered.end(), b->SpriteButtons().begin(), b->SpriteButtons().end());
    // Awaited so that the tap block above stays in force until the shared steps have finished.
    co_await NumberAdditionSharedSteps::GatherCountAndAnswerAsync(
        this, context->scene, std::move(gathered),
        {m_tweenFadeInOneShot.Get(), nullptr, context->totalNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
         m_correctSpriteButtonScale, context->numberEffectSpeedType});
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore12
