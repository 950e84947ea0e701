/*
 * Finds the right or wrong moves on the food screens by reading the live nodes. The title's
 * emphasised words give a sub-category id, each shown picture is traced back to its catalogue row
 * by path, and the row's sub-categories decide whether it fits. One screen is answered with taps
 * on buttons, the other with drags of cards onto places. The table at the end ties each kind of
 * finder to a controller class by name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/SelectFood/SelectFoodFinders.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectFoodFinders {

namespace {
// A dot counts as the start of an ending only when no slash follows it: "food/id1.png" becomes
// "food/id1", while "a.b/id1" is kept whole.
std::string WithoutEnding(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || path.find('/', dot) != std::string::npos ? path : path.substr(0, dot);
}

// A picture with no catalogue row counts as not of the kind, so a search for a wrong answer may
// pick it.
bool OfKind(Platform::Node* picture, int kind) {
    const CommonSpriteMaster* row = ShownRow(picture);
    if (!row) return false;
    const auto& ids = row->SpriteSubCategoryIds();
    return std::find(ids.begin(), ids.end(), kind) != ids.end();
}

constexpr const char* kButtonPicture = "ScaleBase/Picture";
constexpr const char* kCardPicture = "Scale/Hop/Turn/Sprite";
}  // namespace

// The returned pointer leads into the catalogue table and is not the caller's to delete.
const CommonSpriteMaster* ShownRow(Platform::Node* picture) {
    const std::string shown = WithoutEnding(WorkPlayerSupport::ShownPicturePath(picture));
    if (shown.empty()) return nullptr;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        const std::string own = WithoutEnding(row.SpritePath());
        // The bundle may keep the path with a folder before it; "id1" is not "id12".
        if (shown == own || (shown.size() > own.size() && shown.ends_with("/" + own))) return &row;
    }
    return nullptr;
}

int KindNamed(const std::string& name) {
    // Loaded on the first call and kept for the rest of the run.
    static const std::shared_ptr<MasterTableObject<CommonSpriteSubCategoryMaster>> kinds =
        CommonSpriteSubCategoryMaster::LoadTableObject("Master/common_sprite_sub_category");
    for (const CommonSpriteSubCategoryMaster& kind : kinds->All())
        if (kind.Name() == name) return kind.PatternId();
    return -1;
}

// A null task or a missing parent gives an empty list, so callers need no check of their own.
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* parent) {
    std::vector<Platform::Node*> out;
    Platform::Node* node = task ? task->Find(parent) : nullptr;
    if (!node) return out;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (node->GetChild(i)->ActiveInHierarchy()) out.push_back(node->GetChild(i));
    return out;
}

std::vector<Platform::Node*> Taps(Platform::Node* task, int kind, bool isRight) {
    std::vector<Platform::Node*> taps;
    for (Platform::Node* button : Shown(task, "Choices")) {
        if (OfKind(button->Find(kButtonPicture), kind) != isRight) continue;
        taps.push_back(button);
        // One wrong tap is enough for a miss.
        if (!isRight) break;
    }
    return taps;
}

WorkPlayerSupport::Moves Drags(Platform::Node* task, int kind, bool isRight) {
    const std::vector<Platform::Node*> places = Shown(task, "Places");
    WorkPlayerSupport::Moves moves;
    size_t place = 0;
    for (Platform::Node* card : Shown(task, "Cards")) {
        Platform::Node* picture = card->Find(kCardPicture);
        if (OfKind(picture, kind) != isRight || place >= places.size()) continue;
        // A place is used up only when a card is sent to it. With three fitting cards and two
        // places, the third card is skipped.
        moves.emplace_back(picture, places[place++]);
        if (!isRight) break;
    }
    return moves;
}

}  // namespace MyProject::SelectFoodFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Read from the title on each search, so the finders follow the task now on screen.
int TitleKind() { return SelectFoodFinders::KindNamed(WorkPlayerSupport::EmphasisedTitleText()); }

WorkPlayerSupport::AnswerFinder TapKind() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) { return SelectFoodFinders::Taps(task, TitleKind(), isRight); });
}
WorkPlayerSupport::AnswerFinder DragKind() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) { return SelectFoodFinders::Drags(task, TitleKind(), isRight); });
}

const AnswerRegistration registrations[]{
    {"SelectFood1Controller", {&TapKind}},
    {"SelectFood2Controller", {&DragKind}},
};
}  // namespace
}  // namespace MyProject
