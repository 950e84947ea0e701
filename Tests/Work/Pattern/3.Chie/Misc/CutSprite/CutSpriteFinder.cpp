// The cutting works are answered as the line works are: the finger drags along every guide line in
// stroke order (the knife follows it), and a wrong try strokes below the lines, which the tracer does
// not take.
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/1.Moji/TraceLine/TraceLineFinders.h"

// The controller classes this finder answers in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CutSprite1Controller", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
    {"CutSprite2Controller", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
