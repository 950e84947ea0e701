#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the appearing-picture work (Work/AppearIllustration1): right, the
// button showing the picture that appears; wrong, the other one.
namespace MyProject::AppearIllustrationWorkFinder {

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::AppearIllustrationWorkFinder
