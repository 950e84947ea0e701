// How the work player answers the colour-to-picture works, from the screen: a picture's colour is the
// colour picture row it draws, a panel's, button's or card's the colour name it shows, and work 1's
// asked colour the one the header speaks first.
#include <string>
#include <vector>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

namespace MyProject {
namespace {

using SelectColorFinders::ColorNameOfPicture;

// The active copies under parent, in their order (the hidden source left out).
std::vector<Platform::Node*> Copies(Platform::Node* task, const char* parentPath) {
    std::vector<Platform::Node*> out;
    Platform::Node* parent = task ? task->Find(parentPath) : nullptr;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveInHierarchy()) out.push_back(child);
    return out;
}

std::string NameShown(Platform::Node* node) {
    Platform::Node* name = node ? node->Find("Name") : nullptr;
    auto* text = name ? name->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}

std::string HeaderColorName(Platform::Node* task) {
    Platform::Scene* scene = task ? task->GetScene() : nullptr;
    if (!scene) return {};
    for (Platform::Node* root : scene->GetRootNodes())
        for (WorkHeaderTitleText* header : root->GetComponentsInChildren<WorkHeaderTitleText>(true))
            if (!header->VoiceFileNames().empty()) return SelectColorFinders::ColorNameOfVoice(header->VoiceFileNames().front());
    return {};
}

// Work 1: the picture of the colour the title names (right) or the other picture (wrong).
WorkPlayerSupport::AnswerFinder PictureOfTheNamedColor() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        const std::string asked = HeaderColorName(task);
        for (Platform::Node* button : Copies(task, "Choices"))
            if (!asked.empty() && (ColorNameOfPicture(button->Find("ScaleBase/Picture")) == asked) == isRight) return std::vector<Platform::Node*>{button};
        return std::vector<Platform::Node*>{};
    });
}

// Work 2: a line from each picture to the panel of its colour (right), or from the first picture to
// the other colour (wrong).
WorkPlayerSupport::AnswerFinder LinesToTheColors() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        if (!task) return moves;
        for (const char* picture : {"Picture1", "Picture2"}) {
            const std::string color = ColorNameOfPicture(task->Find(std::string(picture) + "/Picture"));
            for (const char* panel : {"Color1", "Color2"})
                if (!color.empty() && (NameShown(task->Find(panel)) == color) == isRight) {
                    moves.push_back({task->Find(std::string(picture) + "/Dot"), task->Find(std::string(panel) + "/Dot")});
                    break;
                }
            if (!isRight && !moves.empty()) break;
        }
        return moves;
    });
}

// Work 4: each card onto the target over the picture of its colour (right), or the first card onto
// the other picture's target (wrong). Target i lies over picture i.
WorkPlayerSupport::AnswerFinder CardsOntoTheirPictures() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const std::vector<Platform::Node*> pictures = Copies(task, "Pictures");
        const std::vector<Platform::Node*> targets = Copies(task, "Drops");
        if (pictures.size() != targets.size()) return moves;
        for (DraggableTextCard* card : task->GetComponentsInChildren<DraggableTextCard>(false)) {
            const std::string name = card->CharacterText()->text();
            for (size_t i = 0; i < pictures.size(); ++i)
                if ((ColorNameOfPicture(pictures[i]->Find("Picture")) == name) == isRight) {
                    moves.push_back({card->GetNode()->Find("Plate"), targets[i]});
                    break;
                }
            if (!isRight && !moves.empty()) break;
        }
        return moves;
    });
}

// Work 3: the button that names the picture's colour.
WorkPlayerSupport::AnswerFinder NameOfThePictureColor() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node* task) { return ColorNameOfPicture(task ? task->Find("Sample/Picture") : nullptr); });
}

const AnswerRegistration registrations[]{
    {"SelectColorPicture1Controller", {&PictureOfTheNamedColor}},
    {"SelectColorPicture2Controller", {&LinesToTheColors}},
    {"SelectColorPicture3Controller", {&NameOfThePictureColor}},
    {"SelectColorPicture4Controller", {&CardsOntoTheirPictures}},
};

}  // namespace
}  // namespace MyProject
