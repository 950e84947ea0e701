#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the movement-word works.
namespace MyProject::VerbWorks {

// The verb text a picture node shows, read through the verb table; empty when it shows no verb.
std::string VerbOfPicture(Platform::Node* picture);

// Verb1: the hidden kana written on the canvas; a wrong try writes another kana of its row (a retry, no miss).
WorkPlayerSupport::AnswerFinder Handwriting();
// Verb2: the panel whose name is a verb, or the other one.
WorkPlayerSupport::AnswerFinder Panels();
// Verb3: every shown picture joined to its word, or the first picture to the other word.
WorkPlayerSupport::AnswerFinder Lines();
// Verb4 and Verb5: a card of each blank slot's character dropped on it, or a card of another
// character on the first blank slot.
WorkPlayerSupport::AnswerFinder Cards();

}  // namespace MyProject::VerbWorks
