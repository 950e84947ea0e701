#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject {
class KanjiRubyButton;
class MoneyMaster;
struct MoneySpriteSetting;
}  // namespace MyProject

// How the work player answers the money kanji works.
namespace MyProject::KanjiMoneyFinders {

// The hidden-kanji tracing: the right answer follows every stroke of the field; the wrong one is a
// stroke across the name under the picture, off the kanji, which the tracer leaves alone (no miss).
WorkPlayerSupport::AnswerFinder TraceFinder();

// The money whose picture the task's "Picture" shows, by the template's pictures; nullptr when none.
const MoneyMaster* PicturedMoney(Platform::Node* task, const MoneySpriteSetting& pictures);
// Whether a name button shows the money's kanji name, piece by piece.
bool Shows(const KanjiRubyButton& button, const MoneyMaster& money);
// The name choice: right is the button that shows the pictured money's name, wrong another one.
WorkPlayerSupport::AnswerFinder NameChoiceFinder();
// The written-name choice: right is the button whose text is the pictured money's kanji name.
WorkPlayerSupport::AnswerFinder WrittenNameFinder();

}  // namespace MyProject::KanjiMoneyFinders
