/*
 * Works out which nodes to tap in three calendar works from the title, the page and the day table.
 * The first work takes a date number from the title, the second collects every date below the
 * asked weekday head, and the third looks up the reading of the framed date and picks the matching
 * text button. The title and the page are read when an answer is asked for, not when the finder is
 * built, so one finder can serve successive tasks.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/Calendar/CalendarFinders.h"

#include <cmath>
#include <regex>
#include "Base/Master/ThinkingCalendarMaster/Master/Generated/Scripts/Runtime/CalendarMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Calendar/CalendarControllers.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CalendarFinders {

namespace {

// A missing node or one without text gives an empty string, so callers can pass the result of Find
// straight in.
std::string TextUnder(Platform::Node* node) {
    const auto* text = node ? node->GetComponentInChildren<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string();
}


Platform::Node* ButtonOf(Platform::Node* task, int date) {
    for (Platform::Node* button : DateButtons(task))
        if (DateOf(button) == date) return button;
    return nullptr;
}

}  // namespace

std::vector<Platform::Node*> DateButtons(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    for (DayButton* day : task->GetComponentsInChildren<DayButton>(false))
        if (day->GetNode()->ActiveInHierarchy()) out.push_back(day->GetNode());
    return out;
}

// Text that is not empty must start with a number, otherwise std::stoi throws.
int DateOf(Platform::Node* button) {
    const std::string text = TextUnder(button->Find("Text"));
    return text.empty() ? 0 : std::stoi(text);
}

std::vector<int> DatesOfAskedWeekday(Platform::Node* task, const std::string& title) {
    std::smatch m;
    // Kept in a named variable because the match holds iterators into the string and is still read
    // in the loop below.
    const std::string plain = WorkPlayerSupport::ShownText(title);
    std::vector<int> dates;
    // The lazy group stops at the first ようび, so a title beginning もくようび yields もく, which is then
    // compared with the text of each head.
    if (!std::regex_search(plain, m, std::regex("^(.+?)ようび"))) return dates;
    Platform::Node* page = task->Find("Page");
    for (int c = 0; c < 7; ++c) {
        Platform::Node* head = page->Find("Week" + std::to_string(c));
        if (!head || TextUnder(head) != m[1].str()) continue;
        // A date belongs to the weekday when its button stands in the same column as the head.
        // Local x values are compared with a small tolerance, which relies on heads and buttons
        // sharing one local space.
        for (Platform::Node* button : DateButtons(task))
            if (std::abs(button->LocalPosition().x - head->LocalPosition().x) < 0.01f) dates.push_back(DateOf(button));
    }
    return dates;
}

WorkPlayerSupport::AnswerFinder NamedDate(Title title) {
    auto asked = [title]() {
        std::smatch m;
        // Title returns a temporary, so the text needs a name here to outlive the match that
        // points into it.
        const std::string text = title();
        return std::regex_search(text, m, std::regex("<style=em>([0-9]+) にち</style>")) ? std::stoi(m[1].str()) : 0;
    };
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [asked](Platform::Node* task) { return ButtonOf(task, asked()); };
    finder.wrong = [asked](Platform::Node* task) {
        const int date = asked();
        // The wrong date is the day before, such as 14 for 15, because that also exists for the
        // last day of a month. Date 1 has no day before it, so 2 is used. With no date in the
        // title there is nothing to tap.
        return date ? ButtonOf(task, date == 1 ? 2 : date - 1) : nullptr;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder EveryDateOfWeekday(Title title) {
    return WorkPlayerSupport::TapsFinder([title](Platform::Node* task, bool right) {
        const std::vector<int> dates = DatesOfAskedWeekday(task, title());
        std::vector<Platform::Node*> taps;
        // No taps at all when the title names no weekday or no head matches, which also keeps
        // dates.front() below from running on an empty list.
        if (dates.empty()) return taps;
        if (!right) {
            // The day after the first asked date is another weekday.
            taps.push_back(ButtonOf(task, dates.front() + 1));
            return taps;
        }
        // A right answer needs a tap on each collected date, made in the order of the page's
        // buttons.
        for (int date : dates) taps.push_back(ButtonOf(task, date));
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder FramedDateReading() {
    // The framed date is the one whose Cursor child is shown. The cursor's parent is the date
    // button, and its number selects the row of the day table that holds the reading. No cursor or
    // no row gives an empty reading.
    auto asked = [](Platform::Node* task) {
        Platform::Node* cursor = nullptr;
        for (Platform::Node* button : DateButtons(task))
            if (Platform::Node* c = button->Find("Cursor"); c && c->ActiveInHierarchy()) cursor = c;
        if (!cursor) return std::string();
        const int date = DateOf(cursor->Parent());
        const auto days = WorkCalendarDayMaster::LoadTableObject("Master/work_calendar_day");
        for (const WorkCalendarDayMaster& row : days->All())
            if (row.Day() == date) return row.Name();
        return std::string();
    };
    // Only the reading buttons answer: the dates of this page take no taps.
    auto pick = [asked](Platform::Node* task, bool isRight) -> Platform::Node* {
        const std::string reading = asked(task);
        Platform::Node* readings = task->Find("Readings");
        if (reading.empty() || !readings) return nullptr;
        // Comparing the match with isRight lets one loop serve both answers: it returns the first
        // shown button whose text equals the reading when right, and the first whose text differs
        // when wrong.
        for (ClickableCharacterText* button : readings->GetComponentsInChildren<ClickableCharacterText>(false))
            if (button->GetNode()->ActiveInHierarchy() && (WorkPlayerSupport::ShownText(TextUnder(button->GetNode())) == reading) == isRight) return button->GetNode();
        return nullptr;
    };
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [pick](Platform::Node* task) { return pick(task, true); };
    finder.wrong = [pick](Platform::Node* task) { return pick(task, false); };
    return finder;
}

}  // namespace MyProject::CalendarFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// NamedDate and EveryDateOfWeekday are overloaded, so the cast picks the versions without
// arguments, which read the header title. FramedDateReading has a single form and needs no cast.
const AnswerRegistration registrations[]{
    {"Calendar1Controller", {static_cast<WorkPlayerSupport::AnswerFinder (*)()>(&CalendarFinders::NamedDate)}},
    {"Calendar2Controller", {static_cast<WorkPlayerSupport::AnswerFinder (*)()>(&CalendarFinders::EveryDateOfWeekday)}},
    {"Calendar3Controller", {&CalendarFinders::FramedDateReading}},
};
}  // namespace
}  // namespace MyProject
