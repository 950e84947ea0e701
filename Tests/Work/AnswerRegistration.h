#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

namespace MyProject {

class WorkRow;

namespace WorkPlayerSupport {
struct AnswerFinder;
}

// How the playable-works table answers a work: its finder and the grade of a mission with one wrong
// answer in its second task (a handwriting retry or a value stepped on the way is no miss).
struct WorkAnswer {
    WorkPlayerSupport::AnswerFinder (*finder)() = nullptr;
    WorkResult oneWrongResult = WorkResult::FewMistakes;
};

// What a work plays: its row (nullptr for a pattern row with a template of its own) and that template.
struct PlayedTemplate {
    const WorkRow* row = nullptr;
    std::string templatePath;
};

// Which finder answers the works of a controller class (the component type at the root of the task's
// template, by its registered name). One registration per class, in the file of its finder:
//     const AnswerRegistration registrations[]{{"NumberSelect1Controller", {&NumberSelectFinders::TapNumeral}}};
// A class whose works are answered differently chooses from the row's parameters or the template path;
// a choice that returns no finder leaves the work unanswered.
class AnswerRegistration {
public:
    using Choice = WorkAnswer (*)(const PlayedTemplate& played);
    AnswerRegistration(const char* controllerClass, WorkAnswer answer);
    AnswerRegistration(const char* controllerClass, Choice choose);
};

// The answer whose ending the template path has, or none.
WorkAnswer ByTemplateEnding(const PlayedTemplate& played, std::initializer_list<std::pair<std::string_view, WorkAnswer>> answers);

}  // namespace MyProject
