/*
 * Runs three tapping exercises on a page of 31 dates, from checking a task's table rows to judging
 * each tap. Each controller's setup loads the tables, picks what to ask and gives the buttons
 * handlers that share one context. A tap starts the common answer coroutine, which plays the
 * feedback and the voice, then reports a miss or, once the task is complete, the answer to the
 * scene. Handlers use rows and button positions without checking them again, so the checks made
 * while loading must come first.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Calendar/CalendarControllers.h"

#include <algorithm>
#include <optional>
#include <utility>
#include "Base/Master/ThinkingCalendarMaster/Master/Generated/Scripts/Runtime/CalendarMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DayButton, DayButton);
PLATFORM_REGISTER_COMPONENT(Calendar1Controller, Calendar1Controller);
PLATFORM_REGISTER_COMPONENT(Calendar2Controller, Calendar2Controller);
PLATFORM_REGISTER_COMPONENT(Calendar3Controller, Calendar3Controller);

void DayButton::Setup(std::function<void()> action) {
    // Without a button the action is dropped and the date does not react.
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(action));
}

namespace Calendar {

// Weekday values run from 1 to 7, and the shift by 3 puts the first date on a Thursday. Day 1
// gives (1 + 3) % 7 + 1 = 5, day 3 gives 7, and day 4 wraps round to 1.
DayOfWeekType WeekdayOf(int day) { return static_cast<DayOfWeekType>((day + 3) % 7 + 1); }

// Searches the rows in order and returns the first match. The pointer leads into the table object,
// so it is valid only while that object is held.
const WorkCalendarDayMaster* Tables::Day(int day) const {
    if (!days) return nullptr;
    for (const WorkCalendarDayMaster& row : days->All())
        if (row.Day() == day) return &row;
    return nullptr;
}

void Check(const std::string& where, const WorkCalendar1Master& task, std::span<const WorkCalendarDayMaster> days, bool needsWeekdays,
           bool needsChoices) {
    // Every date needs a row, not just the asked ones, because a wrong tap is read aloud too.
    for (int day = 1; day <= kDays; ++day)
        if (std::none_of(days.begin(), days.end(), [&](const auto& row) { return row.Day() == day; }))
            throw Platform::InvalidOperationException(where + ": no date row for " + std::to_string(day));
    // Dates are later used as button positions (day - 1), so one outside 1 to 31 would index past
    // the page.
    auto onPage = [](int day) { return day >= 1 && day <= kDays; };
    if (!std::all_of(task.CorrectDays().begin(), task.CorrectDays().end(), onPage) ||
        !std::all_of(task.IncorrectDays().begin(), task.IncorrectDays().end(), onPage))
        throw Platform::InvalidOperationException(where + ": a date off the page");
    if (needsWeekdays) {
        if (task.DayOfWeekTypes().empty()) throw Platform::InvalidOperationException(where + ": no weekday to ask");
        // The weekday's value minus 1 later indexes the list of weekdays without NONE, so NONE and
        // values above 7 are refused.
        for (DayOfWeekType w : task.DayOfWeekTypes())
            if (w == DayOfWeekType::NONE || static_cast<int>(w) > 7) throw Platform::InvalidOperationException(where + ": a weekday that is none");
        // A weekday task takes its right dates from the calendar itself, so its list of correct
        // dates may be empty.
        return;
    }
    if (task.CorrectDays().empty()) throw Platform::InvalidOperationException(where + ": no date to ask");
    if (!needsChoices) return;
    // Any correct date may be drawn, so each must leave two different wrong choices. If 4 is asked
    // and the wrong dates are 8, 4, 8, only 8 remains and the task is refused.
    for (int asked : task.CorrectDays()) {
        std::vector<int> others;
        for (int d : task.IncorrectDays())
            if (d != asked && std::find(others.begin(), others.end(), d) == others.end()) others.push_back(d);
        if (others.size() < 2) throw Platform::InvalidOperationException(where + ": fewer than two wrong dates besides " + std::to_string(asked));
    }
}

Tables Load(const std::string& taskTable, const std::string& dayTable, int taskId, bool needsWeekdays, bool needsChoices) {
    // The row pointer stays null until the lookup below. It points into `tasks`, which travels in
    // the same struct and keeps it valid.
    Tables t{WorkCalendar1Master::LoadTableObject(taskTable), WorkCalendarDayMaster::LoadTableObject(dayTable), nullptr};
    if (!t.tasks || !t.days) throw Platform::InvalidOperationException(taskTable + ": no task or date table");
    const std::string where = taskTable + " task " + std::to_string(taskId);
    t.task = IHasTaskIdMasterExtensionMethods::FindByTaskId(t.tasks->All(), taskId);
    if (!t.task) throw Platform::InvalidOperationException(where + ": no row");
    Check(where, *t.task, t.days->All(), needsWeekdays, needsChoices);
    return t;
}

Tables Load(const WorkMixPatternSetupData& setupData, bool needsWeekdays, bool needsChoices) {
    const WorkRow& row = setupData.Row();
    return Load(row.TablePath("tasks"), row.TablePath("days"), setupData.TaskId(), needsWeekdays, needsChoices);
}

}  // namespace Calendar

// What the handlers of one task share. Each handler and each running answer holds it by
// shared_ptr, so the table rows outlive any tap still being judged. The scene is a plain pointer
// and is not owned.
struct CalendarControllerBase::Context {
    Calendar::Tables tables;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    std::vector<DayButton*> days;
};

std::vector<DayButton*> CalendarControllerBase::DayButtons() const {
    std::vector<DayButton*> out;
    for (const auto& ref : m_dayButtons)
        if (auto* button = ref.Get()) out.push_back(button);
    // The position in the list stands for the date: index 0 is day 1. Empty references are skipped
    // above, which would shift the later dates, so a page with a gap is refused here.
    if (out.size() != static_cast<size_t>(Calendar::kDays)) throw Platform::InvalidOperationException("calendar: the page needs 31 date buttons");
    return out;
}

// The context is taken by value, so the coroutine keeps its own share of the tables while it is
// suspended. `tapped` and `marked` are the same button when dates are tapped, but differ when a
// reading is chosen for a date.
Platform::Task<> CalendarControllerBase::AnswerAsync(std::shared_ptr<Context> context, bool isCorrect, int day, const Platform::Component* tapped,
                                                     const Platform::Component* marked, std::function<bool()> onRight) {
    // Held in a local, so it lasts until the coroutine ends, through the voice, the delay and the
    // scene's answer.
    auto block = TapBlocker::Block("Calendar.Answer");
    // The child may leave the work while the date is spoken: the task, its buttons and the host go, and
    // the answer has nothing left to judge.
    const Platform::Ref<CalendarControllerBase> self(this);
    const Platform::Ref<const Platform::Component> tappedAlive(tapped), markedAlive(marked);
    // Has to be asked after each wait that more work follows, before `this`, `tapped` or `marked`
    // is used again, since the plain pointers do not show that their objects are gone.
    const auto gone = [&] { return !self.Get() || !tappedAlive.Get() || !markedAlive.Get(); };
    const WorkCalendarDayMaster* row = context->tables.Day(day);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    if (marked != tapped) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(marked);
    if (row) co_await context->voicePlayer->PlayAsync(*row);
    if (gone()) co_return;
    // A miss is reported only after the tapped date has been read out, and the task stays open for
    // another try.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(marked);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(tapped);
    // A false result leaves the date marked but the task unfinished, so the scene is not told yet.
    // Without a callback, one right answer ends the task.
    if (onRight && !onRight()) co_return;
    co_await context->voicePlayer->Task();
    if (gone()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (gone()) co_return;
    co_await context->scene->Answer();
}

// --- variant 1 ------------------------------------------------------------------------------------------------

Platform::Task<> Calendar1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->tables = Calendar::Load(setupData, false, false);
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->days = DayButtons();
    // Only the drawn date counts as right, even when the task lists other correct dates.
    const int asked = UsedValuesStatic::Get(context->tables.task->CorrectDays());
    for (int i = 0; i < Calendar::kDays; ++i) {
        DayButton* button = context->days[static_cast<size_t>(i)];
        const int day = i + 1;
        // The handler holds the context, which keeps the rows and the voice player alive after
        // this setup returns.
        button->Setup([this, context, day, asked, button] { AnswerAsync(context, day == asked, day, button, button, nullptr).Forget(); });
    }
    const WorkCalendarDayMaster* row = context->tables.Day(asked);
    // The row can be used without a null check because loading has made sure that each date has
    // one.
    setupData.SetRowTitle({{"day", std::to_string(asked), ""}, {"reading", row->Name(), row->VoiceFileName()}});
    co_return;
}

// --- variant 2 ------------------------------------------------------------------------------------------------

Platform::Task<> Calendar2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->tables = Calendar::Load(setupData, true, false);
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->days = DayButtons();
    // The pool names the weekdays' own constants, so the memory for the run compares them by identity.
    std::vector<const DayOfWeekType*> pool;
    // Values run from 1 and the list from 0, so weekday 5 takes entry 4. The check on loading
    // keeps the index within 0 to 6.
    for (DayOfWeekType w : context->tables.task->DayOfWeekTypes())
        pool.push_back(&DayOfWeekTypeExtensionMethods::AllWithoutNone[static_cast<size_t>(static_cast<int>(w) - 1)]);
    // The memory for the run may turn over inside a mission: a weekday this scene asked is drawn again.
    const auto weekday = [](const DayOfWeekType* w) { return "weekday:" + std::to_string(static_cast<int>(*w)); };
    const DayOfWeekType asked = *AskedInScene::DrawNew([&] { return UsedPatternMasters::Get(pool); }, weekday, weekday);
    // Holds page positions, not dates. For a Thursday these are 0, 7, 14, 21 and 28, which are the
    // dates 1, 8, 15, 22 and 29.
    std::vector<int> right;
    for (int i = 0; i < Calendar::kDays; ++i)
        if (Calendar::WeekdayOf(i + 1) == asked) right.push_back(i);
    // The page indices still to find; a date found again changes nothing.
    auto remaining = std::make_shared<std::vector<int>>(right);
    for (int i = 0; i < Calendar::kDays; ++i) {
        DayButton* button = context->days[static_cast<size_t>(i)];
        const bool isRight = Calendar::WeekdayOf(i + 1) == asked;
        // All the handlers share the one `remaining` list, so dates may be found in any order.
        // AnswerAsync calls onRight only for a right date, so wrong taps never shorten the list.
        button->Setup([this, context, i, isRight, button, remaining] {
            std::function<bool()> onRight = [remaining, i] {
                remaining->erase(std::remove(remaining->begin(), remaining->end(), i), remaining->end());
                // True once the last date is found, which lets AnswerAsync go on to the scene's
                // answer.
                return remaining->empty();
            };
            AnswerAsync(context, isRight, i + 1, button, button, std::move(onRight)).Forget();
        });
    }
    setupData.SetRowTitle({{"weekday", DayOfWeekTypeExtensionMethods::GetHiraganaName(asked), DayOfWeekTypeExtensionMethods::GetVoiceFileName(asked)}});
    co_return;
}

// --- variant 3 ------------------------------------------------------------------------------------------------

Platform::Task<> Calendar3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->tables = Calendar::Load(setupData, false, true);
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->days = DayButtons();
    const int asked = UsedValuesStatic::Get(context->tables.task->CorrectDays());
    // The same filter as in the loading check, which guarantees at least two entries here. If 4 is
    // asked and the wrong dates are 8, 4, 8, 10, it leaves 8 and 10, so no reading is offered
    // twice.
    std::vector<int> others;
    for (int d : context->tables.task->IncorrectDays())
        if (d != asked && std::find(others.begin(), others.end(), d) == others.end()) others.push_back(d);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, 2);
    choices.push_back(asked);
    // The asked date was added last, so without shuffling the right reading would always sit in
    // the same place.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    DayButton* target = context->days[static_cast<size_t>(asked - 1)];
    if (Platform::Node* cursor = m_calendarCursor.Get()) {
        // Hung under the asked date and moved to its origin, so the cursor sits on that date
        // wherever the template puts it.
        cursor->SetParent(target->GetNode(), false);
        cursor->SetLocalPosition({0, 0, 0});
        cursor->SetActive(true);
    }
    const std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(choices.size()), 1, m_textButtonLayoutSpacing);
    // Copies and choices are paired by index, so there must be one button for each choice, three
    // in all.
    for (size_t i = 0; i < choices.size(); ++i) {
        ClickableCharacterText* button = buttons[i];
        const int day = choices[i];
        DayButton* dayButton = context->days[static_cast<size_t>(day - 1)];
        button->Setup(context->tables.Day(day)->Name(), [this, context, day, asked, button, dayButton, target] {
            // The reading is what was tapped, while the mark goes to its date on the page. The
            // voice follows the chosen day, so a wrong choice is heard as its own date.
            AnswerAsync(context, day == asked, day, button, day == asked ? static_cast<const Platform::Component*>(target) : dayButton, nullptr)
                .Forget();
        });
    }
    // The title gets no values, as the date is pointed out by the cursor instead.
    setupData.SetRowTitle({});
    co_return;
}

}  // namespace MyProject
