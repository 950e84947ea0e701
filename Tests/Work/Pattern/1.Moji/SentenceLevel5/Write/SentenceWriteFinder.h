#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player writes on the handwriting sentence works: the asked character on the canvas; for
// a wrong try the other character the title names, or, where it names none, a shape far from the asked one.
namespace MyProject::SentenceWriteWorks {

// The characters the header title offers between 「 and 」, in title order; none for the write form.
std::vector<std::string> TitleChoices(const std::string& title);

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::SentenceWriteWorks
