// Answers the fit-the-frame works as the outline works are answered: their screens keep the outline
// works' node names, and the frame's line starts at the first corner of the picture it was drawn from.
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"

namespace MyProject::SameOutline {
namespace {

const AnswerRegistration registrations[]{{"SameOutline1Controller", {&OutlineSameFinders::Buttons}},
                                         {"SameOutline2Controller", {&OutlineSameFinders::Drag}}};

}  // namespace
}  // namespace MyProject::SameOutline
