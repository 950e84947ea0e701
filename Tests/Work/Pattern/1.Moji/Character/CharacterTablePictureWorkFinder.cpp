/*
 * Pairs each card with the emptied cell of the same kana by comparing the card's label text with
 * the cell panel's text, and registers the finder built on that pairing for the controller.
 */
#include "Tests/Work/Pattern/1.Moji/Character/CharacterTablePictureWorkFinder.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/SpriteCardHoles.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTablePicture/CharacterTablePicture1SpritePanel.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterTablePictureWorkFinder {

namespace {
using Panel = CharacterTablePicture1::SpritePanel;

// A card without the label node or its text gives an empty string, so the lookup itself never
// dereferences null.
std::string Label(Platform::Node* card) {
    Platform::Node* label = card->Find("Sprite/Label");
    auto* text = label ? label->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}
}  // namespace

WorkPlayerSupport::Holes Holes() {
    return SpriteCardHoles::Of<Panel>([](Platform::Node* card, const Panel& panel) { return panel.CharacterText()->text() == Label(card); });
}

WorkPlayerSupport::AnswerFinder Finder() { return WorkPlayerSupport::HoleFinder(Holes()); }

}  // namespace MyProject::CharacterTablePictureWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The key is the class name as plain text, so the compiler does not notice when the controller is
// renamed.
const AnswerRegistration registrations[]{
    {"CharacterTablePicture1Controller", {&CharacterTablePictureWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
