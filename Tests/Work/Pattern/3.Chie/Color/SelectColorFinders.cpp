#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"

#include <algorithm>

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor2/ColorPanel.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"

namespace MyProject::SelectColorFinders {

const ColorSpriteMaster* ColorPictureOf(Platform::Node* node) {
    const std::string path = WorkPlayerSupport::ShownPicturePath(node);
    if (path.empty()) return nullptr;
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All()) {
        const std::string& own = row.SpritePath();
        const std::string stem = own.substr(0, own.rfind('.'));
        // The bundle may keep the path with or without its folder prefix and extension.
        if (path.size() >= stem.size() && path.find(stem) != std::string::npos &&
            (path.size() == path.find(stem) + stem.size() || path[path.find(stem) + stem.size()] == '.'))
            return &row;
    }
    return nullptr;
}

std::string ColorNameOfPicture(Platform::Node* node) {
    const ColorSpriteMaster* row = ColorPictureOf(node);
    return row ? row->Text() : std::string();
}

WorkPlayerSupport::AnswerFinder NameOfPictureColor() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node* task) { return ColorNameOfPicture(task ? task->Find("Picture/Sprite") : nullptr); });
}

WorkPlayerSupport::Moves NameCardMoves(Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        if (!task) return moves;
        std::vector<std::pair<Platform::Node*, std::string>> places;
        for (auto* panel : task->GetComponentsInChildren<SelectColor2::ColorPanel>(false))
            places.emplace_back(panel->GetDropComponent()->GetNode(), ColorNameOfPicture(panel->GetNode()->Find("Sprite")));
        for (auto* card : task->GetComponentsInChildren<DraggableTextCard>(false)) {
            const std::string name = card->CharacterText()->text();
            for (const auto& [place, color] : places)
                if ((color == name) == isRight) {
                    moves.emplace_back(card->GetNode(), place);
                    break;
                }
            if (!isRight && !moves.empty()) break;
        }
        return moves;
}

WorkPlayerSupport::AnswerFinder NameCardsOntoPictures() { return WorkPlayerSupport::DragFinder(NameCardMoves); }

WorkPlayerSupport::Moves AskedColorCardMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    Platform::Node* plate = task ? task->Find("Color/Name") : nullptr;
    if (!plate) return moves;
    std::string asked = plate->GetComponent<Platform::TextMesh>()->text();
    asked.erase(std::remove(asked.begin(), asked.end(), '\n'), asked.end());
    std::vector<Platform::Node*> slots;
    for (auto* slot : task->Find("Slots")->GetComponentsInChildren<DropComponent>(false)) slots.push_back(slot->GetNode());
    for (auto* card : task->GetComponentsInChildren<DraggableSpriteCard>(false)) {
        if ((ColorNameOfPicture(card->GetNode()->Find("Sprite")) == asked) != isRight) continue;
        if (moves.size() == slots.size()) break;
        moves.emplace_back(card->GetNode(), slots[moves.size()]);
        if (!isRight) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder AskedColorCardsIntoSlots() { return WorkPlayerSupport::DragFinder(AskedColorCardMoves); }

}  // namespace MyProject::SelectColorFinders
