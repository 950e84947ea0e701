#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class TextMesh;
}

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

// The money whose picture the task's picture button (by path) shows, by the template's pictures;
// nullptr when none.
const MoneyMaster* PicturedMoney(Platform::Node* task, const MoneySpriteSetting& pictures, const std::string& picture = "Picture");
// Whether a name button (or a row of texts) shows the money's kanji name, piece by piece.
bool Shows(const KanjiRubyButton& button, const MoneyMaster& money);
bool Shows(const std::vector<Platform::TextMesh*>& texts, const MoneyMaster& money);
// The name choice: right is the button that shows the pictured money's name, wrong another one.
WorkPlayerSupport::AnswerFinder NameChoiceFinder();
// The name card drag: right drags the card with the pictured money's name onto the shown panel,
// wrong the other card.
WorkPlayerSupport::AnswerFinder CardOntoMoneyFinder();
// The connect screen's lines as the finder draws them (from dot to dot).
WorkPlayerSupport::Moves PictureNameLines(Platform::Node* task, bool isRight);
// The connect screen: right joins each picture to its name, wrong the first picture to the other name.
WorkPlayerSupport::AnswerFinder PictureToNameFinder();
// The name's drop targets and texts, one each per character in name order, shown or not.
std::vector<Platform::Node*> GapNodes(Platform::Node* task);
std::vector<Platform::Node*> NameTexts(Platform::Node* task);
// The cards and the open gaps of the name, a card fitting a gap of its own character.
WorkPlayerSupport::Holes GapHoles();
// Every card into a gap of its own character; wrong a card into a gap it does not fit.
WorkPlayerSupport::AnswerFinder GapFinder();
// The written-name choice: right is the button whose text is the pictured money's kanji name.
WorkPlayerSupport::AnswerFinder WrittenNameFinder();

}  // namespace MyProject::KanjiMoneyFinders
