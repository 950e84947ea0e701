// How the playable-works table answers the thing works.
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectName1/WisdomSelectName1Controller.h"

namespace MyProject {
namespace {

using WisdomSelectName1::WisdomSelectName1Controller;

const AnswerRegistration registrations[]{
    {"WisdomSelectName1Controller", {&DragConnectNameFinder::OwnNameLine<WisdomSelectName1Controller, &WisdomSelectName1Controller::CorrectText>}},
};

}  // namespace
}  // namespace MyProject
