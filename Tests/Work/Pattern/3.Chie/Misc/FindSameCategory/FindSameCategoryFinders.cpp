/*
 * Works out the right and the wrong answer of three picture screens from what their live nodes
 * draw. Each finder gathers the visible children of a row, matches their sprites to catalogue rows
 * by path, and intersects the sub-category ids of the pictures to get the groups they share. A
 * candidate is then judged by whether it belongs to one of those groups. Where a needed node is
 * missing or no group is shared, the result is empty or null. The table at the end ties each
 * finder to a controller name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategoryFinders.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::FindSameCategoryFinders {

namespace {
// One common id is enough. A picture without a catalogue row counts as outside the groups, so it
// can be taken for a wrong card or for the odd one.
bool InAny(const CommonSpriteMaster* row, const std::set<int>& groups) {
    if (!row) return false;
    const auto& ids = row->SpriteSubCategoryIds();
    return std::any_of(ids.begin(), ids.end(), [&](int id) { return groups.count(id) > 0; });
}

// Keeps the order and length of the buttons, since OddOneButton uses one index for both lists.
std::vector<Platform::Node*> Pictures(const std::vector<Platform::Node*>& buttons, const char* picture) {
    std::vector<Platform::Node*> out;
    for (Platform::Node* button : buttons) out.push_back(picture ? button->Find(picture) : button);
    return out;
}
}  // namespace

std::vector<Platform::Node*> Shown(Platform::Node* task, const char* row) {
    std::vector<Platform::Node*> out;
    Platform::Node* parent = task ? task->Find(row) : nullptr;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveInHierarchy()) out.push_back(parent->GetChild(i));
    return out;
}

const CommonSpriteMaster* ShownRow(Platform::Node* picture) {
    const std::string path = WorkPlayerSupport::ShownPicturePath(picture);
    if (path.empty()) return nullptr;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        const std::string& own = row.SpritePath();
        // Without a dot, rfind gives npos and substr keeps the whole path.
        const std::string stem = own.substr(0, own.rfind('.'));
        // The bundle may keep the path with or without its folder and extension; "id1" must not match "id12".
        const size_t at = path.find(stem);
        // The stem "a/id1" is found at 2 in "x/a/id12.png", but the character after it is '2', so
        // the row is passed over; in "x/a/id1.png" it is '.', a match.
        if (at != std::string::npos && (at + stem.size() == path.size() || path[at + stem.size()] == '.')) return &row;
    }
    return nullptr;
}

// Pictures in {1, 2} and {2, 3} share {2}. No pictures give no groups, and one picture without a
// catalogue row empties the result.
std::set<int> SharedGroups(const std::vector<Platform::Node*>& pictures) {
    std::set<int> groups;
    bool first = true;
    for (Platform::Node* picture : pictures) {
        const CommonSpriteMaster* row = ShownRow(picture);
        const std::set<int> own = row ? std::set<int>(row->SpriteSubCategoryIds().begin(), row->SpriteSubCategoryIds().end()) : std::set<int>();
        // The flag is needed because an empty set may also mean that nothing is shared so far;
        // seeding again then would bring lost groups back.
        if (first) groups = own;
        else std::erase_if(groups, [&](int id) { return own.count(id) == 0; });
        first = false;
    }
    return groups;
}

std::vector<Platform::Node*> PickSameTaps(Platform::Node* task, bool isSame, bool isRight) {
    const std::set<int> groups = SharedGroups(Pictures(Shown(task, "Samples"), "ScaleBase/Picture"));
    std::vector<Platform::Node*> taps;
    // With no shared group every choice would lie outside, and the not-same form would call them
    // all right.
    if (groups.empty()) return taps;
    for (Platform::Node* choice : Shown(task, "Choices")) {
        // In the not-same form a picture outside the groups gives false == false, so it is a right
        // one.
        const bool right = InAny(ShownRow(choice->Find("ScaleBase/Picture")), groups) == isSame;
        if (right != isRight) continue;
        taps.push_back(choice);
        if (!isRight) break;
    }
    return taps;
}

WorkPlayerSupport::Moves DragCardMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    Platform::Node* drop = task ? task->Find("SampleSide/Drop") : nullptr;
    // These samples carry the sprite themselves, so no picture child is looked up.
    const std::set<int> groups = SharedGroups(Shown(task, "SampleSide/Samples"));
    if (!drop || groups.empty()) return moves;
    for (Platform::Node* card : Shown(task, "CardSide/Cards"))
        if (InAny(ShownRow(card->Find("Sprite")), groups) == isRight) {
            moves.emplace_back(card, drop);
            break;
        }
    return moves;
}

// Leaves out each picture in turn. With groups 1, 1 and 4, leaving out the first leaves 1 and 4,
// which share nothing; leaving out the third leaves a shared 1 that 4 lacks, so the third is odd.
Platform::Node* OddOneButton(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> buttons = Shown(task, "Choices");
    const std::vector<Platform::Node*> pictures = Pictures(buttons, "ScaleBase/Picture");
    // The odd one is the picture outside every group the others share.
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::vector<Platform::Node*> others = pictures;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const std::set<int> groups = SharedGroups(others);
        if (groups.empty() || InAny(ShownRow(pictures[i]), groups)) continue;
        if (isRight) return buttons[i];
        // Index 1 exists here: a shared group needs at least one other picture.
        return buttons[i == 0 ? 1 : 0];
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder PickSame() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        // Read on each call, not when the finder is built, so it follows the title then shown;
        // "ない" marks the not-same form.
        const bool isSame = WorkPlayerSupport::EmphasisedTitleText().find("ない") == std::string::npos;
        return PickSameTaps(task, isSame, isRight);
    });
}

WorkPlayerSupport::AnswerFinder DragCard() { return WorkPlayerSupport::DragFinder(DragCardMoves); }

WorkPlayerSupport::AnswerFinder OddOne() {
    return {[](Platform::Node* task) { return OddOneButton(task, true); }, [](Platform::Node* task) { return OddOneButton(task, false); }};
}

}  // namespace MyProject::FindSameCategoryFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The controllers are named by plain strings, so renaming a class does not break the build here.
const AnswerRegistration registrations[]{
    {"FindSameCategory1Controller", {&FindSameCategoryFinders::PickSame}},
    {"FindSameCategory2Controller", {&FindSameCategoryFinders::DragCard}},
    {"FindSameCategory3Controller", {&FindSameCategoryFinders::OddOne}},
};
}  // namespace
}  // namespace MyProject
