/*
 * Runs an exercise in which the missing right part of a total is picked from a set of number
 * buttons. SetupAsync checks the choices against the buttons, loads a picture, shows the total's
 * pictures and gives each choice a button; a tap then runs AnswerAsync with the index of its
 * choice. Both work on one shared Context, which holds copies of the numbers, so a tap does not
 * depend on the arguments of the setup. A right choice splits the pictures into two parts, moves
 * them apart and only then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSplitShow.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore19 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore19Controller, NumberAdditionCore19Controller);

namespace {
// The total's pictures stand in rows of ten whatever the parts' grids use.
constexpr int kTotalColumn = 10;
}  // namespace

// State of one problem, kept alive by the callback of the choice buttons. It owns its list of
// choices, since taps come long after the caller's vector may be gone.
struct NumberAdditionCore19Controller::Context {
    std::vector<int> choiceNumbers;
    // The number a tap is judged against. Setup fills it and rightNumber, the number shown after a
    // hit, from the same right part.
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int leftNumber = 0;
    int rightNumber = 0;
    int totalNumber = 0;
    NumberEffectSpeedType numberEffectSpeedType{};
};

// Null references are skipped, so the result can be shorter than m_numberButtons and a button's
// index here can differ from its index there. Setup counts and hands out choices by this shorter
// list.
std::vector<NumberButton*> NumberAdditionCore19Controller::NumberButtons() const {
    std::vector<NumberButton*> out;
    for (const auto& ref : m_numberButtons)
        if (NumberButton* b = ref.Get()) out.push_back(b);
    return out;
}

std::vector<int> NumberAdditionCore19Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    return NumberAdditionSplitShow::ChoiceNumbers(row, problem);
}

// Not a coroutine itself: the picker gets this controller and its task is returned as it is.
Platform::Task<> NumberAdditionCore19Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore19Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    std::vector<NumberButton*> buttons = NumberButtons();
    // Checked before the context and the pictures are made, so a bad call leaves the layout as it
    // was: 4 choices for 3 buttons throw, 2 choices for 3 buttons pass.
    if (choiceNumbers.size() > buttons.size())
        throw Platform::ArgumentException("layout 19 has " + std::to_string(buttons.size()) + " buttons, not " + std::to_string(choiceNumbers.size()));
    auto context = std::make_shared<Context>();
    context->choiceNumbers = choiceNumbers;
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->leftNumber = patternMaster.LeftNumber();
    context->rightNumber = patternMaster.RightNumber();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    m_spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), context->totalNumber, m_spriteButtonParent.Get(), kTotalColumn,
                                           m_spriteButtonLayoutSpacing, picture.sprite);
    // The total's text is placed by the first picture below, and front() on an empty vector is
    // undefined, so a total of 0 has to stop here.
    if (m_spriteButtons.empty()) throw Platform::InvalidOperationException("layout 19 needs a total of at least 1");
    Platform::Node* total = m_totalNumberText->AsComponent()->GetNode();
    glm::vec3 at = total->Position();
    // Only x changes: the text goes m_totalTextOffsetX to the left of the first picture. With that
    // picture at -4.5 and the default offset of 1.0 it lands at -5.5. Both sides are read with
    // Position(), not LocalPosition(), as the two nodes may have different parents.
    at.x = m_spriteButtons.front()->GetNode()->Position().x - m_totalTextOffsetX;
    total->SetPosition(at);

    // The arguments may be gone after the picture load: only the context is read from here on.
    const std::vector<int>& choices = context->choiceNumbers;
    // With 5 buttons and 3 choices, buttons 3 and 4 are hidden and the local list shrinks to 3, so
    // buttons and choices match index for index. m_numberButtons keeps all its entries.
    for (size_t i = choices.size(); i < buttons.size(); ++i) buttons[i]->GetNode()->SetActive(false);
    buttons.resize(choices.size());
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, choices,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberAdditionSplitShow::SetTitle(data, "NumberAdditionCore19", context->totalNumber);
}

Platform::Task<> NumberAdditionCore19Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Held over every co_await in this coroutine, until the wrong choice returns early or the
    // scene has its answer.
    auto block = TapBlocker::Block("NumberAdditionCore19.Answer");
    // index counts in the order in which the choices were given to the buttons, so it reads the
    // number of the tapped button.
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    Platform::Component* answerPlace = m_rightNumberText->AsComponent();
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, m_spriteButtons, answerPlace))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, m_rightNumberText.Get(), context->rightNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // The parts use the column count and spacing of this layout, not the rows of ten that showed
    // the total. With 4 as the left number and a total of 7, the parts hold 4 and 3 pictures.
    NumberAdditionSplitShow::Parts parts = NumberAdditionSplitShow::Split(m_spriteButtons, context->leftNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing,
                                                                          m_leftCorrectSpriteButtonParent.Get(), m_rightCorrectSpriteButtonParent.Get());
    // The fade may be left unset; the answer then goes on without it.
    if (auto* fade = m_correctFade.Get()) TweenFadeInOneShotExtensionMethods::PlayFadeInAll(fade);
    // The message moves down out of the parts' way while they move.
    auto message = [this](Platform::Sequence sequence) {
        // Without a holder the sequence goes back unchanged, so a layout with no message still
        // plays the move.
        Platform::Node* holder = m_messageTextParent.Get();
        return holder ? SequenceExtensionMethods::DOLayoutPositionY(sequence, holder, m_messageTextMoveEndValue) : sequence;
    };
    // The parts are moved into the call and must not be read after it. The co_await also keeps the
    // message callable alive in this frame while the pictures move.
    co_await NumberAdditionSplitShow::MoveAndCountAsync(this, {nullptr, nullptr, m_leftNumberText->AsComponent(), m_andText->AsComponent()},
                                                        std::move(parts.left), std::move(parts.right), context->numberEffectSpeedType, message);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(answerPlace);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore19
