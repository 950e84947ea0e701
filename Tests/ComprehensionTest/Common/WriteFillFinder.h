#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WriteFillFinders {

// Writes the kana on the sheet of a question on the write core (its nodes under "Core/"), takes it as
// written and has it checked; false when the screen offers no sheet or the kana has no strokes.
bool WriteAndCheck(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& kana);

}  // namespace MyProject::WriteFillFinders
