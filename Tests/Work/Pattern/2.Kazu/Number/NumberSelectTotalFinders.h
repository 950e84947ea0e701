#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberSelectTotalFinders {

// A number shown by the text on node (its first component text); -1 when it shows none.
int NumberIn(Platform::Node* node);

// The join-the-groups screen: the right answer taps the button showing the sum of the two counts
// ("LeftCount/Number", "RightCount/Number"), the wrong one another button.
WorkPlayerSupport::AnswerFinder JoinGroups();
// The connect-to-the-total screen: the right answer draws a line from a shown left panel to the right
// panel whose pictures make the total the title asks (「n」) with it, the wrong one to the other.
WorkPlayerSupport::AnswerFinder ConnectToTotal();
// The how-many-more screen: the right answer drags the answer panel ("Answers/AnswerN") whose count
// ("Count") makes the target ("Target") with the given group ("Count") onto the drop place, the wrong
// one the other panel.
WorkPlayerSupport::AnswerFinder HowManyMore();
// The addition introduction: the same over the addends "First" and "Second".
WorkPlayerSupport::AnswerFinder Addition();

}  // namespace MyProject::NumberSelectTotalFinders
