#pragma once
#include <string>

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

namespace MyProject::WriteFillFinders {

// Writes the kana on the question's sheet with a finger, taps the decide button and, once the check button
// shows, taps it; false when the question has no sheet with its buttons or the kana has no strokes.
bool WriteAndCheck(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& kana);

}  // namespace MyProject::WriteFillFinders
