/*
 * Sets up and answers three number-reading screens. SetupAsync draws a question record through the
 * screen's creator, keeps it in m_record, fills the screen from it and returns the data the test
 * needs. On the two choice screens the buttons lead back to AnswerAsync, which looks up the tapped
 * number in m_record by button position, so setup has to come first and buttons and choices have
 * to keep the same order. The handwriting screen has no answer method here: it prepares the
 * numeral and sentence, then hands the rest to WriteFillControllerCore1.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/Controller/NumberReadControllers.h"
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetSubTextComponent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberReadNumeralsController, NumberReadNumeralsController);
PLATFORM_REGISTER_COMPONENT(NumberReadController2, NumberReadController2);
PLATFORM_REGISTER_COMPONENT(NumberReadController5, NumberReadController5);

namespace {

using ChoiceQuestionFlow::ChoiceAnswerAsync;
using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::CreatorOf;
using ChoiceQuestionFlow::QuestionPtr;

}  // namespace

// --- 1 and 6: numeral buttons in a row ------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberReadNumeralsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The record is kept in the member because a tap arrives after this coroutine has ended; the
    // local copy serves the setup itself.
    m_record = CreatorOf(m_setupDataCreator, "NumberReadNumeralsController").Create(setupData);
    const NumberRead::SetupData1 record = *m_record;
    const WorkRow& row = setupData.Row();
    // Stored now because AnswerAsync receives the question and an index, not the row.
    m_readsRightOnly = row.Is("read_tapped", "right_only");
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberReadNumeralsController has no button template");
    // Button i stands for choice i. The loops below and AnswerAsync index m_choicePatternMasters
    // by button position, so the buttons must not be reordered or outnumber the choices.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), record.m_choicePatternMasters, m_layoutSpacing);
    for (auto* button : m_buttons) question->buttons.push_back(button);
    // With pair readings the numeral moves to the sub text and the main text holds a reading. For
    // choices {4, 7}, right index 0 and pairs {4, 9}, the first button shows 4 with the reading of
    // 4, and the second shows 7 with the reading of 9, which makes it the wrong one.
    if (row.Bool("pair_readings")) {
        SetSubTextComponentExtensionMethods::SetSubText2(question->buttons, record.m_choicePatternMasters);
        SetTextComponentExtensionMethods::SetText2(question->buttons, NumberReadUtils::GetText(record.m_pairPatternMasters));
    } else {
        for (size_t i = 0; i < m_buttons.size(); ++i) SetTextComponentExtensionMethods::SetText2(m_buttons[i], static_cast<double>(record.m_choicePatternMasters[i]));
    }
    if (row.Is("faces", "strong"))
        NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    else
        SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // The index handed to the lambda is the button's position, the same one that m_correctIndex
    // counts in.
    BindAnswers(this, question, [](NumberReadNumeralsController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    // "{word}", where the title has it, is the asked reading; a kind whose titles go by case has one for two
    // buttons and one for more.
    const int asked = record.m_correctPatternMaster;
    // A kind without title variants gets the empty case. Otherwise exactly two choices give "two"
    // and any other count gives "many", so three choices and a single choice share a title. The
    // view points at string literals, so it stays valid.
    const std::string_view titleCase = row.Kind().titleVariants.empty() ? "" : record.m_choicePatternMasters.size() == 2 ? "two" : "many";
    ChoiceQuestionFlow::RowTitle(setupData, titleCase).Show(*question->scene, NumberReadUtils::GetText(asked), VoiceUtils::GetVoiceFileName(asked));
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

// Not a coroutine itself: it picks two callbacks, one for the marks and one that returns a task,
// and gives back the task of ChoiceAnswerAsync. The callbacks hold copies of what they use, since
// the locals here are gone once the method returns.
Platform::Task<> NumberReadNumeralsController::AnswerAsync(QuestionPtr question, int index) {
    // The voice belongs to the tapped number, not the asked one. A position outside the choices
    // throws from at(); a negative index becomes a huge size_t and throws as well.
    const std::string voice = VoiceUtils::GetVoiceFileName(m_record->m_choicePatternMasters.at(static_cast<size_t>(index)));
    if (m_readsRightOnly) {
        // Only a right button is read aloud.
        auto marks = [](const Platform::Component* button, bool isCorrect) {
            ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        };
        // The player is read from the question here, before the return statement moves the
        // question away. The same order matters for the other callback below.
        auto jump = [player = question->workVoicePlayer, voice](const Platform::Component* button, bool isCorrect) {
            return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, voice, std::nullopt, true);
        };
        return ChoiceAnswerAsync(this, "NumberReadNumeralsController", std::move(question), index, marks, "the number's voice", jump);
    }
    // The tapped numeral read aloud, right or wrong.
    auto marks = [](const Platform::Component* button, bool isCorrect) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    };
    // With no player the task ends at once and the answer goes on without a voice. This lambda is
    // a coroutine that reaches player and voice through its closure, so the closure has to live
    // until the task is done.
    auto say = [player = question->workVoicePlayer, voice](const Platform::Component*, bool) -> Platform::Task<> {
        if (player) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, voice, true);
    };
    return ChoiceAnswerAsync(this, "NumberReadNumeralsController", std::move(question), index, marks, "the reading's voice", say);
}

// --- 2: tap the reading of the numeral ----------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberReadController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Uses the same record type as the numeral buttons, but the pair numbers are not shown on this
    // screen.
    m_record = CreatorOf(m_setupDataCreator, "NumberReadController2").Create(setupData);
    const NumberRead::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource || !m_numberText) throw Platform::NullReferenceException("NumberReadController2 has no button template or numeral");
    m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size()));
    for (auto* button : m_buttons) question->buttons.push_back(button);
    // The numeral is the right choice's number, while the buttons carry the readings of all
    // choices in record order. For choices {3, 8, 5} and right index 1 the screen shows 8, and
    // button 1 has its reading.
    SetTextComponentExtensionMethods::SetText2(m_numberText.Get(), static_cast<double>(record.m_correctPatternMaster));
    SetTextComponentExtensionMethods::SetText2(question->buttons, NumberReadUtils::GetText(record.m_choicePatternMasters));
    BindAnswers(this, question, [](NumberReadController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    // The title gets neither a reading nor a voice; the asked number's reading there would give
    // the answer away.
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

Platform::Task<> NumberReadController2::AnswerAsync(QuestionPtr question, int index) {
    // Only a right reading is read aloud.
    const std::string voice = VoiceUtils::GetVoiceFileName(m_record->m_choicePatternMasters.at(static_cast<size_t>(index)));
    // The numeral is marked along with the tapped button, for right and wrong taps alike. It is
    // captured as a plain pointer, so the text has to outlive the animation.
    auto marks = [number = m_numberText.Get()](const Platform::Component* button, bool isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(number, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        // The flag is inverted because this call wants to know whether the tap was wrong. A right
        // button gets its movement from the jump below instead.
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    };
    auto jump = [player = question->workVoicePlayer, voice](const Platform::Component* button, bool isCorrect) {
        return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, voice, std::nullopt, true);
    };
    return ChoiceAnswerAsync(this, "NumberReadController2", std::move(question), index, marks, "the reading's voice", jump);
}

// --- 5: write the hidden kana of the reading ----------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberReadController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "NumberReadController5";
    m_record = CreatorOf(m_setupDataCreator, level).Create(setupData);
    const NumberRead::SetupData5 record = *m_record;
    // One check covers the three references before any of them is used, so a badly wired screen
    // fails before it is half filled.
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!core || !m_numberText || !m_writeSentenceText) throw Platform::NullReferenceException(std::string(level) + " has no write core, numeral or sentence");
    const std::string text = NumberReadUtils::GetText(record.m_number);
    const int hideIndex = record.m_hideIndex;
    // Builds the reading with one character exchanged. hideIndex counts characters, not bytes:
    // with index 1 the second character is replaced, however many bytes it takes. Text and index
    // are captured by value, so the function still works after this setup has ended.
    auto replaced = [text, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(text.c_str(), hideIndex, character.c_str()); };
    m_numberText->SetText(std::to_string(record.m_number));
    // The sentence starts with the circle in the hidden place. It also receives the function, so
    // that the same place can be filled with another character.
    m_writeSentenceText->Setup(hideIndex, replaced(SentenceLevel5Utils::AquaCircle()), replaced);
    // This must stay ahead of the core's setup, which takes setupData by move and leaves nothing
    // here to read the title from.
    WriteFillControllerCore1::SetDefaultTitleText(setupData, record.m_choiceCharacters);
    co_return co_await core->SetupAsync(std::move(setupData), record, record.m_correctIndex, record.m_correctCharacter, record.m_choiceCharacters, false);
}

}  // namespace MyProject
