#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the emerging-picture works: right, the button showing the picture that
// emerges (through the mosaic or under the squares); wrong, the first other one.
namespace MyProject::WhatAppearFinders {

Platform::Node* Button(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapEmerging();

}  // namespace MyProject::WhatAppearFinders
