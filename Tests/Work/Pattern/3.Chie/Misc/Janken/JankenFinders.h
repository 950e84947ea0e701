#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the rock-paper-scissors works, read off the screen: the hands' labels,
// the opponent's and the title.
namespace MyProject::JankenFinders {

// The labels of the active buttons under a node, in tree order, as a child reads them (no markup, no
// reading aids).
std::vector<std::pair<Platform::Node*, std::string>> Labelled(Platform::Node* under);
// Whether the hand named `a` beats the hand named `b` (ぐー, ちょき, ぱー).
bool Beats(const std::string& a, const std::string& b);

// The title as the header shows it; a test without a header passes its own.
using Title = std::function<std::string()>;

// Every labelled button under the task's node `under` touched once; a touch of one is no miss, the
// task waits for the others.
WorkPlayerSupport::AnswerFinder TouchEveryLabelled(std::string under);
inline WorkPlayerSupport::AnswerFinder TouchEveryHand() { return TouchEveryLabelled("Hands"); }  // work 1
WorkPlayerSupport::AnswerFinder NamedHand(Title title);          // work 2
WorkPlayerSupport::AnswerFinder WinnerOrLoser(Title title);      // work 3
WorkPlayerSupport::AnswerFinder AgainstOpponent(Title title);    // work 4
WorkPlayerSupport::AnswerFinder ResultWord();                    // work 5
inline WorkPlayerSupport::AnswerFinder NamedHand() { return NamedHand(WorkPlayerSupport::HeaderTitleText); }
inline WorkPlayerSupport::AnswerFinder WinnerOrLoser() { return WinnerOrLoser(WorkPlayerSupport::HeaderTitleText); }
inline WorkPlayerSupport::AnswerFinder AgainstOpponent() { return AgainstOpponent(WorkPlayerSupport::HeaderTitleText); }

}  // namespace MyProject::JankenFinders
