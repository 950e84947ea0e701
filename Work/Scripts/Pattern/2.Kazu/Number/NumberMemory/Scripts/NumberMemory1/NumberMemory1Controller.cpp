/*
 * Runs a memory round in three stages: SetupAsync shows the digits and prepares the number buttons
 * out of sight, RememberedAsync swaps the digits for placeholders and brings the buttons up, and
 * AnswerAsync judges each tap. The stages share one Context, kept alive by the click handlers and
 * the running coroutines that hold it. Its position counts the digits already restored and so
 * names the one asked next. Number buttons get their click handler only in the second stage, so no
 * answer can arrive before the digits are hidden.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMemory/Scripts/NumberMemory1/NumberMemory1Controller.h"
#include <algorithm>
#include <set>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMemory/Master/Generated/Scripts/Runtime/WorkNumberMemory1Master.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberMemory::NumberMemory1 {

PLATFORM_REGISTER_COMPONENT(NumberMemory1Controller, NumberMemory1Controller);

namespace {
// What a vanished digit shows until it is tapped back.
constexpr const char* kHiddenDigit = "_";
// The highest number with a voice of its own.
constexpr int kMaxVoicedNumber = 100;
}  // namespace

// Two pairs of lists run in parallel: numbers[i] belongs to buttons[i], and digits[i] to
// labels[i]. A button index must therefore never be used on the digits, nor a position on the
// buttons.
struct NumberMemory1Controller::Context {
    explicit Context(const WorkMixPatternSetupData& data) : setup(data) {}
    // Kept for the second title, set long after the caller's record has gone.
    WorkMixPatternSetupData setup;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    std::vector<int> numbers;
    std::vector<int> digits;
    std::vector<Platform::TextMesh*> labels;
    std::vector<NumberButton*> buttons;
    float interval = 0;
    std::string rememberedVoice;
    // Index of the next digit to restore, from the left; it equals the number of digits once the
    // row is complete.
    int position = 0;
};

void NumberMemory1Controller::CheckRows(const std::string& table, const std::vector<WorkNumberMemory1Master>& rows) {
    const int colours = static_cast<int>(NumberButtonColors::COLORS().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const WorkNumberMemory1Master& r = rows[i];
        const std::string row = table + ": row " + std::to_string(i) + " (task id " + std::to_string(r.TaskId()) + ")";
        if (r.Digit() < 1) throw MasterDataException(row + " asks to remember " + std::to_string(r.Digit()) + " digits");
        if (r.Interval() < 0) throw MasterDataException(row + " has a negative pause");
        // none_of is also true for an empty list, so a row without any numbers is refused here
        // too.
        if (std::none_of(r.Numbers().begin(), r.Numbers().end(), [](int n) { return n != 0; }))
            throw MasterDataException(row + " has no number but 0 for the first digit to remember");
        if (static_cast<int>(r.Numbers().size()) > colours)
            throw MasterDataException(row + " shows " + std::to_string(r.Numbers().size()) + " buttons, more than the " + std::to_string(colours) +
                                      " button colours");
        // Started afresh for each row: two rows may share a number, but one row with 3, 5, 3 fails
        // at the second 3.
        std::set<int> seen;
        for (int n : r.Numbers()) {
            if (n < 0 || n > kMaxVoicedNumber) throw MasterDataException(row + " shows " + std::to_string(n) + ", which has no voice");
            if (!seen.insert(n).second) throw MasterDataException(row + " shows " + std::to_string(n) + " on two buttons");
        }
    }
}

std::vector<int> NumberMemory1Controller::DrawDigits(const WorkNumberMemory1Master& row) {
    // Must not end up empty, which CheckRows ensures. With the numbers 0, 4 and 7, the first digit
    // comes from 4 and 7, while later ones may also be 0.
    std::vector<int> firsts;
    std::copy_if(row.Numbers().begin(), row.Numbers().end(), std::back_inserter(firsts), [](int n) { return n != 0; });
    std::vector<int> digits;
    for (int position = 0; position < row.Digit(); ++position) digits.push_back(UsedValuesStatic::Get(position == 0 ? firsts : row.Numbers()));
    return digits;
}

Platform::Task<> NumberMemory1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>(setupData);
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);

    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberMemory1Master>("tasks").All();
    const std::string& path = setupData.Row().TablePath("tasks");
    // The whole table is checked before this task's row is used, as DrawDigits and the button
    // colours depend on those rules.
    tables.CheckOnce([&] { CheckRows(path, rows); });
    const WorkNumberMemory1Master* row = &TaskTable::TaskRow(rows, setupData);
    // The later stages run from taps, after this method has ended, so what they need from the row
    // is copied into the context.
    context->numbers = row->Numbers();
    context->interval = row->Interval();
    context->rememberedVoice = setupData.Row().String("remembered_voice");
    // A few digits make the same row again; the mission asks each set of digits once.
    context->digits = AskedInScene::DrawNew([&] { return DrawDigits(*row); }, [](std::vector<int> digits) {
        // Sorting makes the order irrelevant: 7, 4, 4 and 4, 7, 4 both become "memory:4:4:7" and
        // count as the same question. The lambda takes its list by value, so the digits on screen
        // keep their drawn order.
        std::sort(digits.begin(), digits.end());
        std::string question = "memory";
        for (int n : digits) question += ":" + std::to_string(n);
        return question;
    });

    context->labels = CloneExtensionMethods::Clone(m_numberTextSource.Get(), row->Digit(), m_numberTextLayoutSpacing);
    for (size_t i = 0; i < context->labels.size(); ++i) context->labels[i]->SetText(std::to_string(context->digits[i]));

    context->buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), context->numbers, m_numberButtonLayoutSpacing);
    for (size_t i = 0; i < context->buttons.size(); ++i) {
        // No click yet: the buttons take taps only once the digits have gone.
        context->buttons[i]->Setup(context->numbers[i], {});
        // Flat in x and y until RememberedAsync plays the scale from 0 to 1; otherwise the buttons
        // would stand at full size as soon as their base is switched on.
        context->buttons[i]->GetNode()->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    }
    NumberButtonExtensionMethods::SetColorAtRandom(TweenSequenceInExtensionMethods::AsComponents(context->buttons));

    TweenSequenceInExtensionMethods::TweenSequenceIn(context->labels);
    m_memoryButtonBase->SetActive(true);
    m_numberButtonBase->SetActive(false);
    // The lambda holds the context by shared pointer, so the round's state outlives this method.
    // Forget lets the click return without waiting for the coroutine.
    m_memoryButton->SetOnClick([this, context] { RememberedAsync(context).Forget(); });
    setupData.SetRowTitle("remember", {});
    co_return;
}

Platform::Task<> NumberMemory1Controller::RememberedAsync(std::shared_ptr<Context> context) {
    // Held in the coroutine's frame, so it spans every wait below and ends with the method, by
    // which time the number buttons have their handlers.
    auto block = TapBlocker::Block("NumberMemory1.Remembered");
    // Used once: its base is hidden below, before the block goes.
    SeTypeExtensionMethods::Play(SeType::POCO);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, context->voicePlayer->PlayAsync(context->rememberedVoice, true));
    // A false result stops the stage while the digits still show and the memory button is still
    // up.
    if (!co_await std::move(heard)) co_return;
    // Comes after the voice has been waited for, so the digits can be read until it ends.
    for (Platform::TextMesh* label : context->labels) label->SetText(kHiddenDigit);
    // Waited for before the base is switched off, or the button would vanish in the middle of
    // shrinking.
    co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(m_memoryButton.Get());
    m_memoryButtonBase->SetActive(false);
    m_numberButtonBase->SetActive(true);
    // The pause lies between the vanishing of the digits and the arrival of the buttons; CheckRows
    // allows 0 but nothing negative.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, context->interval);
    co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(context->buttons);
    for (size_t i = 0; i < context->buttons.size(); ++i) {
        // Each handler captures its own copy of the index, since the loop variable is gone by the
        // time of a tap.
        const int index = static_cast<int>(i);
        context->buttons[i]->GetNode()->GetComponent<ButtonEvent>()->SetOnClick([this, context, index] { AnswerAsync(context, index).Forget(); });
    }
    // The title is changed before the scene is told to speak, so that the speech follows the new
    // task.
    context->setup.SetRowTitle("recall", {});
    IWorkMixSceneExtensionMethods::SpeechTitleText(*context->scene);
}

Platform::Task<> NumberMemory1Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("NumberMemory1.Answer");
    // After the last digit, position equals the list's size, and a further tap would read past the
    // end of the digits.
    if (context->position >= static_cast<int>(context->digits.size())) co_return;
    NumberButton* button = context->buttons[static_cast<size_t>(index)];
    const int number = context->numbers[static_cast<size_t>(index)];
    // By value: the button showing the digit is right wherever it stands.
    const bool isCorrect = number == context->digits[static_cast<size_t>(context->position)];
    // Sound, button reaction and the number's voice start for right and wrong taps alike; only
    // after the voice does the outcome count.
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, context->voicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number)), {button});
    if (!co_await std::move(heard)) co_return;
    // A miss leaves position and labels untouched, so the same digit is still the one asked.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    Platform::TextMesh* label = context->labels[static_cast<size_t>(context->position)];
    label->SetText(std::to_string(number));
    SetColorComponentExtensionMethods::MarkAsRed2(label);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(label);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(label);
    // With three digits, the first two right taps leave here with position 1 and 2, and the third
    // goes on to finish. The count rises before the closing waits, so the check at the top already
    // sees a complete row.
    if (++context->position < static_cast<int>(context->digits.size())) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberMemory::NumberMemory1
