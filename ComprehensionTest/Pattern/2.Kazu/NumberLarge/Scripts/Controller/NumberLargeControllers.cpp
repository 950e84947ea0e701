/*
 * Sets up the on-screen questions that ask for the largest or the smallest number, and links taps
 * or handwriting to the answer. Both controllers draw a question from their creator, keep it in
 * m_question, make the number buttons and show the title of the asked side. Index i stands for the
 * same number in m_choiceNumbers, the buttons and the texts, so their order must not change on the
 * way. The choice controller binds taps that run AnswerAsync, while the writing controller hands
 * three callbacks to the write core and awaits it. A missing creator or button template throws
 * before any button is made.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/Controller/NumberLargeControllers.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetFontSizeComponent.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberLargeChoiceController, NumberLargeChoiceController);
PLATFORM_REGISTER_COMPONENT(NumberLargeController5_1, NumberLargeController5_1);

namespace {

using ChoiceQuestionFlow::QuestionPtr;
using NumberLarge::SetupData1;

template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    // Ends the set-up before a question is stored; the level text only tells which controller
    // lacks its reference.
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

// Sized for the longest number on screen, so that no number overflows its button.
float FontSize(const std::vector<float>& sizes, const std::vector<int>& numbers, const char* level) {
    // Starting at 1 gives an empty list the one-digit size. With 7, 45 and 120 the loop ends at 3
    // digits and entry 2 of the sizes is returned; with only three sizes, a number such as 1000
    // needs a fourth and throws.
    int digits = 1;
    for (const int n : numbers) digits = std::max(digits, Sorvel::IntExtensionMethods::GetDigits(n));
    // Must come before the lookup, because the vector's own indexing does not check. Since digits
    // is at least 1, an empty size list throws here too.
    if (static_cast<size_t>(digits) > sizes.size()) throw Platform::InvalidOperationException(std::string(level) + " has no font size for " + std::to_string(digits) + " digits");
    return sizes[static_cast<size_t>(digits - 1)];
}

// Keeps the order of the numbers, so text i can be set on button i.
std::vector<std::string> Texts(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    for (const int n : numbers) out.push_back(std::to_string(n));
    return out;
}

// Levels 1 and 2: the tapped number is read aloud, right or wrong.
Platform::Task<> AnswerAsync(QuestionPtr question, std::vector<int> numbers, int index) {
    // A local of the coroutine, so it is held through the voice and the report until the coroutine
    // ends, whichever way it leaves. The question and the numbers are taken by value for the same
    // reason: they must outlast the suspensions.
    auto block = TapBlocker::Block("NumberLarge.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    // A plain pointer cannot tell whether its button was destroyed during the wait, so a Ref is
    // taken beforehand and tested afterwards. The cast is needed because the Ref holds a non-const
    // component.
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(button));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const std::string voice = VoiceUtils::GetVoiceFileName(numbers.at(static_cast<size_t>(index)));
    // Without a player or a voice file name there is nothing to wait for, and the answer is
    // reported straight away.
    if (question->workVoicePlayer && !voice.empty()) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, voice, true);
    // If the button went away while the voice played, the answer is not reported and the plain
    // pointer is not used again.
    if (!alive) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(button, question, isCorrect, index);
}

// Number, colour and size of every button, and their taps.
template <class Controller>
void FillButtons(Controller* controller, const QuestionPtr& flow, const SetupData1& question, const std::vector<CommonSpriteColorType>& colorTypes, float fontSize) {
    // Needs flow->buttons filled already and in the order of m_choiceNumbers, since texts,
    // colours, sizes and taps are all given out over that list.
    SetTextComponentExtensionMethods::SetText2(flow->buttons, Texts(question.m_choiceNumbers));
    const std::vector<CommonSpriteColorType> colors = UsedColorTypes::UnusedElementsAtRandom(colorTypes, static_cast<int>(flow->buttons.size()));
    SetColorComponentExtensionMethods::SetColor2(flow->buttons, colors);
    for (const Platform::Component* button : flow->buttons) SetFontSizeComponentExtensionMethods::SetFontSize2(button, fontSize);
    // The handler runs after the set-up has returned, so it captures its own copy of the numbers
    // rather than a reference to the caller's question.
    const std::vector<int> numbers = question.m_choiceNumbers;
    ChoiceQuestionFlow::BindAnswers(controller, flow, [numbers](Controller*, QuestionPtr q, int index) { return AnswerAsync(std::move(q), numbers, index); });
}

}  // namespace


Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberLargeChoiceController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "NumberLargeChoiceController";
    const SetupData1 question = CreatorOf(m_setupDataCreator, level).Create(setupData);
    m_question = question;
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberLargeChoiceController has no number button template");
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    const int count = static_cast<int>(question.m_choiceNumbers.size());
    // Without a grid only the x of the spacing counts; the layout branch uses both axes.
    if (m_maxColumn <= 0) {
        for (auto* button : CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing.x)) flow->buttons.push_back(button);
    } else {
        // Drawn anew, not the stored one: a reviewed question may stand otherwise.
        const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(count, ColumnRowData(m_maxColumn, m_maxRow));
        if (!layout) throw Platform::InvalidOperationException("NumberLargeChoiceController: no layout for " + std::to_string(count) + " numbers");
        for (auto* button : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), layout->GetLocalPositions(m_layoutSpacing)))
            flow->buttons.push_back(button);
    }
    // Choices and given number are measured together, so both sizes follow the same digit count.
    // Choices 8 and 12 with the given number 105 make three digits, and entry 2 is taken from each
    // of the two size lists; without the given number it would be entry 1.
    std::vector<int> shown = question.m_choiceNumbers;
    Platform::TextMesh* sample = m_sampleNumberText.Get();
    if (sample) shown.push_back(question.m_sampleNumber);
    if (sample) {
        sample->SetText(std::to_string(question.m_sampleNumber));
        SetFontSizeComponentExtensionMethods::SetFontSize2(sample, FontSize(m_sampleNumberFontSizes, shown, level));
    }
    // Has to follow the making of the buttons, as it goes over flow->buttons.
    FillButtons(this, flow, question, m_colorTypes, FontSize(m_choiceButtonFontSizes, shown, level));
    // "{word}", where the title has it, is the given number.
    std::string titleCase = question.m_isLarge ? "large" : "small";
    const std::vector<std::string>& cases = setupData.Row().Kind().titleVariants;
    // The longer case is used only if the row lists it. Two numbers with the large side asked give
    // "largeTwo" where that exists and otherwise stay at "large"; three numbers never change the
    // case.
    if (count == 2 && std::find(cases.begin(), cases.end(), titleCase + "Two") != cases.end()) titleCase += "Two";
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, titleCase);
    // The same text reference that showed the given number decides here whether the title receives
    // that number and its voice.
    if (sample)
        title.Show(*flow->scene, std::to_string(question.m_sampleNumber), VoiceUtils::GetVoiceFileName(question.m_sampleNumber));
    else
        title.ShowSpokenBy(*flow->scene, {}, {});
    // Set-up ends here without waiting for a tap; the answer comes later through the bound
    // handler.
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceNumbers);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberLargeController5_1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData1 question = CreatorOf(m_setupDataCreator, "NumberLargeController5_1").Create(setupData);
    m_question = question;
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberLargeController5_1 has no number template");
    // The question's own layout places the buttons here, unlike in the choice controller, so the
    // set-up cannot go on without it.
    if (!question.m_commonLayoutMaster) throw Platform::InvalidOperationException("NumberLargeController5_1: the question has no layout");
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException("NumberLargeController5_1 has no write core");
    std::vector<ChoiceButtonComponent*> made =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), question.m_commonLayoutMaster->GetLocalPositions(m_layoutSpacing));
    // The callbacks outlive this function's locals, so they share ownership of the list, and the
    // Refs let them notice a button that has been destroyed. The plain pointers in targets serve
    // only the text call below.
    auto buttons = std::make_shared<std::vector<Platform::Ref<ChoiceButtonComponent>>>(made.begin(), made.end());
    std::vector<const Platform::Component*> targets(made.begin(), made.end());
    const std::vector<std::string> texts = Texts(question.m_choiceNumbers);
    SetTextComponentExtensionMethods::SetText2(targets, texts);
    ChoiceQuestionFlow::RowTitle(setupData, question.m_isLarge ? "large" : "small").ShowSpokenBy(*setupData.WorkScene(), {}, {});
    // Shared by two callbacks: onDecide writes it and onAnswer reads it. The value -1 means that
    // nothing has been decided yet.
    auto decided = std::make_shared<int>(-1);
    auto each = [buttons](auto&& act) {
        for (const auto& button : *buttons)
            if (button) act(button.Get());
    };
    // Paints every button that still exists, so no colour from an earlier decision remains.
    WriteFillControllerCore1::OnDeleteDelegate onDelete = [each] { each([](const ChoiceButtonComponent* b) { SetColorComponentExtensionMethods::MarkAsBlack2(b); }); };
    WriteFillControllerCore1::OnDecideDelegate onDecide = [buttons, decided](const WriteFillControllerCore1::OnDecideData& data) {
        *decided = data.ChoiceIndex;
        // The index is stored as it comes and checked only here for colouring. With three buttons,
        // 0 to 2 colour one of them; any other value colours none and makes onAnswer return early.
        if (data.ChoiceIndex >= 0 && static_cast<size_t>(data.ChoiceIndex) < buttons->size())
            if (auto* b = (*buttons)[static_cast<size_t>(data.ChoiceIndex)].Get()) SetColorComponentExtensionMethods::MarkAsAqua2(b);
    };
    WriteFillControllerCore1::OnAnswerDelegate onAnswer = [buttons, decided](const WriteFillControllerCore1::OnAnswerData& data) {
        if (*decided < 0 || static_cast<size_t>(*decided) >= buttons->size()) return;
        auto* b = (*buttons)[static_cast<size_t>(*decided)].Get();
        if (!b) return;
        // The effect plays on the button decided last, with the core's verdict; nothing is
        // compared again here.
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(b, data.IsCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(b, data.IsCorrect);
    };
    // The texts go in button order, which is what lets the callbacks use ChoiceIndex on the button
    // list. The setup data is moved away here, so whatever needs it, such as the title, must come
    // earlier.
    co_return co_await core->SetupAsync(std::move(setupData), question, question.m_correctIndex, std::to_string(question.m_correctNumber), texts, false, onDelete,
                                        onDecide, onAnswer);
}

}  // namespace MyProject
