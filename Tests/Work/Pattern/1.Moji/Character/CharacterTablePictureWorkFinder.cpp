#include "Tests/Work/Pattern/1.Moji/Character/CharacterTablePictureWorkFinder.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTablePicture/CharacterTablePicture1SpritePanel.h"

namespace MyProject::CharacterTablePictureWorkFinder {

namespace {
using Panel = CharacterTablePicture1::SpritePanel;

std::string Label(Platform::Node* card) {
    Platform::Node* label = card->Find("Sprite/Label");
    auto* text = label ? label->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}
}  // namespace

WorkPlayerSupport::Holes Holes() {
    WorkPlayerSupport::Holes holes;
    holes.pieces = [](Platform::Node* task) {
        std::vector<Platform::Node*> out;
        for (DraggableSpriteCard* card : task->GetComponentsInChildren<DraggableSpriteCard>()) out.push_back(card->GetNode());
        return out;
    };
    holes.holes = [](Platform::Node* task) {
        std::vector<Platform::Node*> out;
        for (Panel* panel : task->GetComponentsInChildren<Panel>())
            if (!panel->IsVisible()) out.push_back(panel->InvisibleBase());
        return out;
    };
    holes.fits = [](Platform::Node* card, Platform::Node* hole) {
        const Panel* panel = hole->GetComponentInParent<Panel>(true);
        return panel && panel->CharacterText()->text() == Label(card);
    };
    return holes;
}

WorkPlayerSupport::AnswerFinder Finder() { return WorkPlayerSupport::HoleFinder(Holes()); }

}  // namespace MyProject::CharacterTablePictureWorkFinder
