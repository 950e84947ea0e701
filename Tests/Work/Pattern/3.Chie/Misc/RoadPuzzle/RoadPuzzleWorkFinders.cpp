// The connected-map work answered as a child sees it: of the two maps, the one whose tiles join up.
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleWorkFinders.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/MapButton.h"

namespace MyProject::RoadPuzzleWorkFinders {

using RoadPuzzle::RoadPuzzle1::MapButton;

// Counts the road openings that no neighbouring tile answers. Openings at the outer edge count
// too, so a map that is right may still have some, such as a start tile running left to right at
// the left border. The number is therefore meant for comparing two maps, not for a test against
// zero.
int LooseEnds(const MapButton& map) {
    const auto& roads = map.Roads();
    if (roads.empty()) return 0;
    // Tiles by grid place, read from where they stand: columns rightwards, rows downwards.
    float left = roads.front()->GetNode()->LocalPosition().x, top = roads.front()->GetNode()->LocalPosition().y, step = 0.0f;
    // The tile width is the smallest sideways distance from the first tile, leaving out tiles of
    // its own column. Tiles at x = 0, 2 and 4 give a step of 2.
    for (const auto* road : roads) {
        const glm::vec3 p = road->GetNode()->LocalPosition();
        left = std::min(left, p.x), top = std::max(top, p.y);
        const float dx = std::abs(p.x - roads.front()->GetNode()->LocalPosition().x);
        if (dx > 1e-3f && (step == 0.0f || dx < step)) step = dx;
    }
    // With a single column no distance is found, and 1 avoids dividing by zero.
    if (step == 0.0f) step = 1.0f;
    std::map<std::pair<int, int>, RoadType> at;
    for (const auto* road : roads) {
        const glm::vec3 p = road->GetNode()->LocalPosition();
        // Rounding absorbs small offsets: x = 4 with left = 0 and step = 2 is column 2. Rows use
        // the same step, so tiles are taken to be square, and top - y makes them count downwards.
        at[{static_cast<int>(std::lround((p.x - left) / step)), static_cast<int>(std::lround((top - p.y) / step))}] = road->ShownRoadType();
    }
    int loose = 0;
    for (const auto& [cell, type] : at)
        for (const glm::ivec2 side : RoadPuzzle::Openings(type)) {
            const auto next = at.find({cell.first + side.x, cell.second + side.y});
            bool answered = false;
            // An opening to the right, (1, 0), is answered by a neighbour that opens to the left,
            // (-1, 0). A neighbour that is there but faces elsewhere leaves it loose.
            if (next != at.end())
                for (const glm::ivec2 back : RoadPuzzle::Openings(next->second)) answered = answered || back == -side;
            loose += answered ? 0 : 1;
        }
    return loose;
}

std::vector<MapButton*> Maps(Platform::Node* task) {
    std::vector<MapButton*> out;
    for (auto* map : task->GetComponentsInChildren<MapButton>(false))
        if (map->GetNode()->ActiveInHierarchy()) out.push_back(map);
    std::sort(out.begin(), out.end(), [](MapButton* a, MapButton* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    return out;
}

namespace {

// The map with fewer loose ends is the right one. With 2 and 4, asking for the right one gives the
// first map and asking for the wrong one gives the second. If there aren't two maps, or both count
// the same, the result is null rather than a guess.
Platform::Node* Pick(Platform::Node* task, bool isRight) {
    const auto maps = Maps(task);
    if (maps.size() != 2) return nullptr;
    const int a = LooseEnds(*maps[0]), b = LooseEnds(*maps[1]);
    if (a == b) return nullptr;
    return ((a < b) == isRight ? maps[0] : maps[1])->GetNode();
}

}  // namespace

WorkPlayerSupport::AnswerFinder ConnectedMap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Pick(task, true); };
    finder.wrong = [](Platform::Node* task) { return Pick(task, false); };
    return finder;
}

namespace {

// Keeps the order in which the tree gives the components, which RankOfLook below builds on.
template <class T>
std::vector<Platform::Node*> ShownNodes(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (auto* c : task->GetComponentsInChildren<T>(false))
        if (c->GetNode()->ActiveInHierarchy()) out.push_back(c->GetNode());
    return out;
}

// fmod keeps the sign, so a full turn is added and taken off again: -90 becomes 270, and 450
// becomes 90.
float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

// The hidden tile the gap covers: a sibling of the panel standing where it stands.
const RoadPuzzle::Road* TileUnder(Platform::Node* gap) {
    Platform::Node* parent = gap->Parent();
    if (!parent) return nullptr;
    // The tile sought is switched off, so the search takes in inactive nodes and then drops those
    // that are on. Depth is left out of the distance.
    for (const auto* road : parent->GetComponentsInChildren<RoadPuzzle::Road>(true))
        if (!road->GetNode()->ActiveSelf() && road->SpriteRenderer()->sprite() &&
            glm::length(glm::vec2(road->GetNode()->LocalPosition() - gap->LocalPosition())) < 1e-3f)
            return road;
    return nullptr;
}

// The picture a card or a hidden tile shows, and how far it is turned.
struct Look {
    const Platform::Sprite* sprite = nullptr;
    float turn = 0.0f;
    // Pictures are compared by address, so card and tile have to share one sprite object.
    bool operator==(const Look& o) const { return sprite == o.sprite && std::abs(turn - o.turn) < 0.5f; }
};

Look CardLook(Platform::Node* piece) {
    // The look stays without a picture if there is no card, or if no renderer below it has the
    // same turn as the card.
    const auto* card = piece->GetComponent<DraggableSpriteCard>();
    Look look;
    if (!card) return look;
    look.turn = Turn(card->SpriteLocalEulerAnglesZ());
    // The card's picture is the first renderer below it that draws a road piece.
    for (const auto* renderer : piece->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->sprite() && !look.sprite && renderer->GetNode()->LocalEulerAngles().z == card->SpriteLocalEulerAnglesZ())
            look.sprite = renderer->sprite().get();
    return look;
}

// A gap doesn't show which piece it needs, so its look is read from the hidden tile. Without such
// a tile the picture stays null.
Look GapLook(Platform::Node* hole) {
    Look look;
    if (const RoadPuzzle::Road* tile = TileUnder(hole)) {
        look.sprite = tile->SpriteRenderer()->sprite().get();
        look.turn = Turn(tile->SpriteRenderer()->GetNode()->LocalEulerAngles().z);
    }
    return look;
}

// Where the node stands among its shown siblings of the same look: two gaps of one piece take two cards.
template <class T>
int RankOfLook(Platform::Node* node, Look (*lookOf)(Platform::Node*)) {
    // For looks A, B, A the ranks are 0, 0 and 1, so the third gap takes the second A card. A node
    // that isn't among the shown ones gets -1.
    const Look look = lookOf(node);
    int rank = 0;
    for (Platform::Node* sibling : ShownNodes<T>(node->Parent())) {
        if (sibling == node) return rank;
        if (lookOf(sibling) == look) ++rank;
    }
    return -1;
}

}  // namespace

WorkPlayerSupport::Holes RoadGaps() {
    WorkPlayerSupport::Holes holes;
    holes.pieces = &ShownNodes<DraggableSpriteCard>;
    holes.holes = &ShownNodes<DropComponent>;
    holes.fits = [](Platform::Node* piece, Platform::Node* hole) {
        // The gap's picture is tested first, because two empty looks would count as equal. A spare
        // card with the look of a gap gets a rank no gap has, and so fits none.
        const Look gap = GapLook(hole);
        return gap.sprite && CardLook(piece) == gap &&
               RankOfLook<DraggableSpriteCard>(piece, &CardLook) == RankOfLook<DropComponent>(hole, &GapLook);
    };
    return holes;
}

// Built on the same Holes that the screen tests use, so a change to what fits reaches both.
WorkPlayerSupport::AnswerFinder FillRoadGaps() { return WorkPlayerSupport::HoleFinder(RoadGaps()); }

}  // namespace MyProject::RoadPuzzleWorkFinders

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"RoadPuzzle1Controller", {&RoadPuzzleWorkFinders::ConnectedMap}},
    {"RoadPuzzle2Controller", {&RoadPuzzleWorkFinders::FillRoadGaps}},
};
}  // namespace
}  // namespace MyProject
