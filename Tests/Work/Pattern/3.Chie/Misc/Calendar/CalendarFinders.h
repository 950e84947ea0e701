#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the calendar works, read off the page and the title.
namespace MyProject::CalendarFinders {

using Title = std::function<std::string()>;

// The page's date buttons showing a date, in date order.
std::vector<Platform::Node*> DateButtons(Platform::Node* task);
// The date a button shows, 0 for none.
int DateOf(Platform::Node* button);
// The dates under the weekday head whose name the title's first emphasis starts with ("もく" for もくようび).
std::vector<int> DatesOfAskedWeekday(Platform::Node* task, const std::string& title);

WorkPlayerSupport::AnswerFinder NamedDate(Title title);        // work 1
WorkPlayerSupport::AnswerFinder EveryDateOfWeekday(Title title);  // work 2
WorkPlayerSupport::AnswerFinder FramedDateReading();           // work 3
inline WorkPlayerSupport::AnswerFinder NamedDate() { return NamedDate(WorkPlayerSupport::HeaderTitleText); }
inline WorkPlayerSupport::AnswerFinder EveryDateOfWeekday() { return EveryDateOfWeekday(WorkPlayerSupport::HeaderTitleText); }

}  // namespace MyProject::CalendarFinders
