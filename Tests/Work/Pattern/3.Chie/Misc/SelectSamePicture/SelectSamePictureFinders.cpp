// The sample-picture works: right is the choice that shows the sample's picture, wrong the other one.
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/SamplePictureMaze/SamplePictureWorkFinders.h"

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SelectSamePicture1Controller", {&SamplePictureWorkFinders::SameAsSample}},
};
}  // namespace
}  // namespace MyProject
