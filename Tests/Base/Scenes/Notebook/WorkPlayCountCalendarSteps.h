#pragma once
#include <string>
#include <vector>
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/UI/Calendar.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject::WorkPlayCountCalendar::Testing {

// The day numbers and badges of the calendar's shown cells, in cell order: "10:7" or "11".
inline std::vector<std::string> ShownDays(const AppSceneTest::App& app) {
    std::vector<std::string> out;
    for (const auto& ref : app.Find("Canvas/Calendar")->GetComponent<Calendar>()->Elements()) {
        CalendarElement* e = ref.Get();
        if (!e->IsShown()) continue;
        out.push_back(e->DayText() + (e->CountText().empty() ? "" : ":" + e->CountText()));
    }
    return out;
}

}  // namespace MyProject::WorkPlayCountCalendar::Testing
