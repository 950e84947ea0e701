/*
 * Reads a colour task's screen as it stands and works out the touches, drags or lines that answer
 * it, rightly or on purpose wrongly. The colour asked for and the colours offered are taken from
 * shown sprites, texts, tints or the header's voice file and matched through the master tables,
 * mostly as colour names. The functions taking a task and isRight build the gestures, and the ones
 * returning an AnswerFinder wrap them for the work player. The table at the end ties these finders
 * to controller class names. Nothing is kept between calls, so each result describes the node tree
 * at that moment.
 */
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"

#include <algorithm>
#include <cmath>

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor2/ColorPanel.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor4/ColorPanel.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorRocket.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorStar.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor6/AnswerButton.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::SelectColorFinders {

// Finds the table row by the path of the picture the node shows; null when no path is shown or no
// row fits. The stem must end the path or be followed by a dot: for a row "a/red.png" the stem is
// "a/red", which fits "x/a/red.png" and "a/red" but not "a/red_2.png", where an underscore
// follows.
const ColorSpriteMaster* ColorPictureOf(Platform::Node* node) {
    const std::string path = WorkPlayerSupport::ShownPicturePath(node);
    if (path.empty()) return nullptr;
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All()) {
        const std::string& own = row.SpritePath();
        // A path without a dot stays whole, since rfind then gives npos and substr takes
        // everything.
        const std::string stem = own.substr(0, own.rfind('.'));
        // The bundle may keep the path with or without its folder prefix and extension.
        if (path.size() >= stem.size() && path.find(stem) != std::string::npos &&
            (path.size() == path.find(stem) + stem.size() || path[path.find(stem) + stem.size()] == '.'))
            return &row;
    }
    return nullptr;
}

// An unknown picture gives an empty name rather than a failure, so callers can compare the result
// directly with a card's or caption's text.
std::string ColorNameOfPicture(Platform::Node* node) {
    const ColorSpriteMaster* row = ColorPictureOf(node);
    return row ? row->Text() : std::string();
}

WorkPlayerSupport::AnswerFinder NameOfPictureColor() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node* task) { return ColorNameOfPicture(task ? task->Find("Picture/Sprite") : nullptr); });
}

// Pairs each card with the first picture whose colour equals its name, or for a wrong try with the
// first whose colour differs. With cards red, blue and pictures blue, red, the right moves are red
// to the second and blue to the first; the wrong try is only red to the first.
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
            // One misplaced card is enough for a wrong try. A card that found no differing picture
            // adds no move, so the search goes on to the next card.
            if (!isRight && !moves.empty()) break;
        }
        return moves;
}

WorkPlayerSupport::AnswerFinder NameCardsOntoPictures() { return WorkPlayerSupport::DragFinder(NameCardMoves); }

// Drags the cards of the colour named on the plate into the slots, one card per slot in the order
// they are found; a wrong try drags just the first card of another colour.
WorkPlayerSupport::Moves AskedColorCardMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    Platform::Node* plate = task ? task->Find("Color/Name") : nullptr;
    if (!plate) return moves;
    std::string asked = plate->GetComponent<Platform::TextMesh>()->text();
    // The plate may break the name over lines, while the names from the table are compared in one
    // piece.
    asked.erase(std::remove(asked.begin(), asked.end(), '\n'), asked.end());
    std::vector<Platform::Node*> slots;
    for (auto* slot : task->Find("Slots")->GetComponentsInChildren<DropComponent>(false)) slots.push_back(slot->GetNode());
    for (auto* card : task->GetComponentsInChildren<DraggableSpriteCard>(false)) {
        if ((ColorNameOfPicture(card->GetNode()->Find("Sprite")) == asked) != isRight) continue;
        // Matching cards beyond the number of slots stay where they are. This check also keeps the
        // index below in range, even with no slots at all.
        if (moves.size() == slots.size()) break;
        moves.emplace_back(card->GetNode(), slots[moves.size()]);
        if (!isRight) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder AskedColorCardsIntoSlots() { return WorkPlayerSupport::DragFinder(AskedColorCardMoves); }

// A right answer needs every button of the asked colour, a wrong one only the first button of
// another. An empty asked name gives no taps; otherwise pictures without a known colour, whose
// name is empty too, would count as matches.
std::vector<Platform::Node*> ColorPictureTaps(Platform::Node* task, const std::string& asked, bool isRight) {
    std::vector<Platform::Node*> taps;
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    if (!choices || asked.empty()) return taps;
    for (auto* button : choices->GetComponentsInChildren<SpriteButtonWithCheckmark>(false)) {
        if ((ColorNameOfPicture(button->GetNode()->Find("ScaleBase/Picture")) == asked) != isRight) continue;
        taps.push_back(button->GetNode());
        if (!isRight) break;
    }
    return taps;
}

// The colour name is what stands before the particle and its two spaces: "あかの  え" gives "あか". A
// caption without that sequence is returned whole.
std::string CaptionColorName(Platform::Node* task) {
    Platform::Node* caption = task ? task->Find("Color/Caption") : nullptr;
    if (!caption) return {};
    const std::string text = caption->GetComponent<Platform::TextMesh>()->text();
    return text.substr(0, text.find("の  "));
}

// Lines start at the first picture whose colour is also among the names, and the other pictures
// are left out. With pictures red, blue and names blue, green, red has no partner, so the right
// line joins blue to blue and the wrong one blue to green.
WorkPlayerSupport::Moves PictureNameLines(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves lines;
    if (!task) return lines;
    std::vector<std::pair<Platform::Node*, std::string>> pictures, names;
    for (auto* panel : task->GetComponentsInChildren<SelectColor4::ColorPanel>(false)) {
        Platform::Node* dot = panel->GetDragConnectDot()->GetNode();
        // One panel type serves for pictures and names; whether its sprite is active tells which
        // of them it shows.
        if (panel->m_spriteRenderer->GetNode()->ActiveInHierarchy()) pictures.emplace_back(dot, ColorNameOfPicture(panel->m_spriteRenderer->GetNode()));
        else names.emplace_back(dot, panel->m_nameText->text());
    }
    // The picture whose colour has a name on the right.
    for (const auto& [from, color] : pictures)
        for (const auto& [to, name] : names)
            if (name == color) {
                for (const auto& [other, otherName] : names)
                    if ((otherName == color) == isRight) lines.emplace_back(from, other);
                return lines;
            }
    return lines;
}

WorkPlayerSupport::AnswerFinder LinePictureToItsName() { return WorkPlayerSupport::LineFinder(PictureNameLines); }

// The voice file only has to contain a row's voice name, so a folder or an extension around it
// does no harm. Rows without a voice are passed over because an empty name would be found in every
// string.
std::string ColorNameOfVoice(const std::string& voiceFile) {
    for (const CommonSpriteColorMaster& row : CommonSpriteColorMasterTable::All())
        if (!row.VoiceFileName().empty() && voiceFile.find(row.VoiceFileName()) != std::string::npos) return row.Name();
    return {};
}

std::vector<Platform::Node*> ShapeButtonTaps(Platform::Node* task, const std::string& asked, bool isRight) {
    std::vector<Platform::Node*> taps;
    if (!task || asked.empty()) return taps;
    for (auto* button : task->GetComponentsInChildren<SelectColor6::AnswerButton>(false)) {
        // The name is wrapped in its colour's tag.
        std::string name = button->m_nameText->text();
        // Cuts one tag per round, from '<' through its '>', and searches again from the start:
        // "<b>あか</b>" becomes "あか</b>", then "あか".
        for (size_t open = name.find('<'); open != std::string::npos; open = name.find('<')) name.erase(open, name.find('>', open) - open + 1);
        if ((name == asked) != isRight) continue;
        taps.push_back(button->GetNode());
        if (!isRight) break;
    }
    return taps;
}

// The asked colour is not read from the task but from the header, looked up from the scene's roots
// with inactive nodes included. The first header whose leading voice names a colour decides; if
// none does, the name stays empty and no button is tapped.
WorkPlayerSupport::AnswerFinder ShapesOfHeaderColor() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::string asked;
        Platform::Scene* scene = task ? task->GetScene() : nullptr;
        if (scene)
            for (Platform::Node* root : scene->GetRootNodes())
                for (WorkHeaderTitleText* header : root->GetComponentsInChildren<WorkHeaderTitleText>(true))
                    if (asked.empty() && !header->VoiceFileNames().empty()) asked = ColorNameOfVoice(header->VoiceFileNames().front());
        return ShapeButtonTaps(task, asked, isRight);
    });
}

WorkPlayerSupport::AnswerFinder PicturesOfNamedColor() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) { return ColorPictureTaps(task, CaptionColorName(task), isRight); });
}

// Here the asked colour comes from a sample picture instead of a caption; an unreadable sample
// leads to no taps.
WorkPlayerSupport::AnswerFinder PicturesOfSampleColor() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        return ColorPictureTaps(task, ColorNameOfPicture(task ? task->Find("Sample/Picture") : nullptr), isRight);
    });
}

// Tells the colour by which of the rocket's own sprites is on show, comparing the shared objects
// rather than their images. The sprite at index 2 gives the colour type with value 3.
CommonSpriteColorType RocketColorOf(Platform::Node* rocket) {
    auto* colorRocket = rocket ? rocket->GetComponent<SelectColor5::ColorRocket>() : nullptr;
    if (!colorRocket) return CommonSpriteColorType::NONE;
    // The pictures stand in colour order from RED = 1.
    const auto shown = colorRocket->m_spriteRenderer->sprite();
    for (size_t i = 0; i < colorRocket->m_sprites.size(); ++i)
        if (shown && colorRocket->m_sprites[i].Shared() == shown) return static_cast<CommonSpriteColorType>(i + 1);
    return CommonSpriteColorType::NONE;
}

// Tells the colour by the star's tint, allowing each channel a difference below 0.001 for
// rounding. Alpha is left out, so a half-faded star still reads as its colour.
CommonSpriteColorType StarColorOf(Platform::Node* star) {
    auto* colorStar = star ? star->GetComponent<SelectColor5::ColorStar>() : nullptr;
    if (!colorStar) return CommonSpriteColorType::NONE;
    const Platform::Color tint = colorStar->m_spriteRenderer->color();
    for (const CommonSpriteColorMaster& row : CommonSpriteColorMasterTable::All()) {
        const Platform::Color c = row.Color();
        if (std::abs(c.r - tint.r) < 1e-3f && std::abs(c.g - tint.g) < 1e-3f && std::abs(c.b - tint.b) < 1e-3f) return row.ColorType();
    }
    return CommonSpriteColorType::NONE;
}

// Lists each rocket with each star of its colour. With rockets red, blue and stars blue, red,
// green, the right moves are red to the second star and blue to the first; the wrong list starts
// with red to blue, and only that one is kept.
WorkPlayerSupport::Moves RocketStarMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    if (!task) return moves;
    std::vector<Platform::Node*> rockets, stars;
    for (auto* rocket : task->GetComponentsInChildren<SelectColor5::ColorRocket>(false)) rockets.push_back(rocket->GetNode());
    for (auto* star : task->GetComponentsInChildren<SelectColor5::ColorStar>(false)) stars.push_back(star->GetNode());
    for (Platform::Node* rocket : rockets) {
        const CommonSpriteColorType color = RocketColorOf(rocket);
        for (Platform::Node* star : stars)
            if ((StarColorOf(star) == color) == isRight) moves.emplace_back(rocket, star);
    }
    // The wrong try flies the first rocket only.
    if (!isRight && !moves.empty()) moves.resize(1);
    return moves;
}

WorkPlayerSupport::AnswerFinder RocketsIntoStars() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // Found first: the second delivery ends the task and takes its nodes.
        const WorkPlayerSupport::Moves moves = RocketStarMoves(task, isRight);
        // A right answer takes exactly two deliveries. With any other number nothing is dragged
        // and false is returned, so no half-finished answer is left on the screen.
        if (moves.empty() || (isRight && moves.size() != 2)) return false;
        for (const auto& [rocket, star] : moves) {
            Platform::UITestInput::DragTo(rocket, star, 10);
            // The rocket glides after the finger and the reached star jumps away.
            player.Step(50);
        }
        return true;
    };
    // A wrong try is reported as taken without looking at the task.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::SelectColorFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The controllers are named by strings, so the compiler does not notice when a class is renamed
// and its entry is not.
const AnswerRegistration registrations[]{
    {"SelectColor1Controller", {&SelectColorFinders::NameOfPictureColor}},
    {"SelectColor2Controller", {&SelectColorFinders::NameCardsOntoPictures}},
    {"SelectColor3Controller", {&SelectColorFinders::AskedColorCardsIntoSlots}},
    {"SelectColor4Controller", {&SelectColorFinders::LinePictureToItsName}},
    {"SelectColor5Controller", {&SelectColorFinders::RocketsIntoStars, WorkResult::AllCorrect}},
    {"SelectColor6Controller", {&SelectColorFinders::ShapesOfHeaderColor}},
    {"SelectColorFindController", [](const PlayedTemplate& t) {
        // One controller serves two kinds of task, told apart by the row's "sample" flag. A
        // template without a row is answered by its caption.
        return t.row && t.row->Bool("sample") ? WorkAnswer{&SelectColorFinders::PicturesOfSampleColor} : WorkAnswer{&SelectColorFinders::PicturesOfNamedColor};
    }},
};
}  // namespace
}  // namespace MyProject
