/*
 * Works out the touches that answer the triangle-tile tasks, right or wrong, by reading the node
 * tree of the running task. The counting and comparing finders go through TrianglesOn and pick a
 * button or a board from the counts. The puzzle finder takes a snapshot of the frame and the loose
 * pieces, plans the whole list of turns and drags from it without touching anything, and then
 * plays the list. The plan follows the pieces' orientation by itself, so each planned turn has to
 * end on screen before the next drag starts.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTriangle/NumberTriangleFinders.h"
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/JsonStage.h"

namespace MyProject::NumberTriangleFinders {

// Counts the hidden sprites below the board's Shape node, so the answer comes from the scene and
// not from the task's data. A missing task or shape gives -1, which differs from a shape with 0
// triangles.
int TrianglesOn(Platform::Node* task, const char* boardPath) {
    Platform::Node* shape = task ? task->Find(std::string(boardPath) + "/Shape") : nullptr;
    if (!shape) return -1;
    return static_cast<int>(shape->GetComponentsInChildren<NumberTriangle::InvisibleSprite>(true).size());
}

WorkPlayerSupport::AnswerFinder CountTriangles() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return TrianglesOn(task, "Board"); });
}

WorkPlayerSupport::AnswerFinder TapMoreTriangles() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        // Comparing this with the wanted result covers both answers: with 3 triangles against 2, a
        // right answer taps Pair1 (true == true) and a wrong one Pair2 (true == false).
        const bool firstHasMore = TrianglesOn(task, "Pair1/Holder/Board") > TrianglesOn(task, "Pair2/Holder/Board");
        return std::vector<Platform::Node*>{task->Find(firstHasMore == right ? "Pair1" : "Pair2")};
    });
}

WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool same = TrianglesOn(task, "Pair1/Holder/Board") == TrianglesOn(task, "Pair2/Holder/Board");
        return std::vector<Platform::Node*>{task->Find(same == right ? "Answers/Same" : "Answers/Different")};
    });
}

namespace {

// The cell code of a square made of two triangles. The orientations of its halves add up to this
// number (1 with 4, 2 with 3), so subtracting one from it gives the other.
constexpr int kFullSquare = 5;
// Frames for the loose pieces' quarter turn to end, so their orientation reads off their angle.
constexpr int kTurnFrames = 40;

using Touch = std::pair<Platform::Node*, Platform::Node*>;

// The orientation code a piece turned to this angle shows: its picture is code 1, each quarter turn
// clockwise one step of 1 -> 2 -> 4 -> 3.
int OrientationAt(float degrees) {
    // Clockwise angles are negative, and the same turn may read as -90 or 270. Both give 1: -90
    // directly, 270 as -3, then -3 + 4. The result has to stay within 0 to 3 because RotateCells
    // throws outside it.
    const int quarters = ((static_cast<int>(std::lround(-degrees / 90.0f)) % 4) + 4) % 4;
    return NumberTriangle::JsonStage::RotateCells({1}, quarters).front();
}

// Reads the digit after "Code" in the target's name, so "Code5" gives 5. The size check keeps
// name[4] inside the name, and other names give 0.
int CodeOf(const Platform::Node* target) {
    const std::string& name = target->Name();
    return name.size() > 4 && name.rfind("Code", 0) == 0 ? name[4] - '0' : 0;
}

// Compares x and y only, with a small tolerance. Two halves of one full square lie on the same
// spot, and this is how they are matched.
bool SamePlace(Platform::Node* a, Platform::Node* b) {
    const glm::vec3 d = a->Position() - b->Position();
    return std::abs(d.x) < 0.05f && std::abs(d.y) < 0.05f;
}

// The frame and the pieces as they stand, and what each open target takes.
struct Frame {
    Platform::Node* rotate = nullptr;
    std::vector<DraggableSpriteCard*> loose;
    std::vector<DropComponent*> open;
    // Per target: the orientation it takes, or 0 for an empty full square (any).
    std::map<DropComponent*, int> needs;
    int orientation = 1;

    // Reads everything once; later touches do not update it. If the task, the panel or the frame
    // is missing, open stays empty and both planners return no touches.
    explicit Frame(Platform::Node* task) {
        if (!task) return;
        rotate = task->Find("RotateButton");
        Platform::Node* pieces = task->Find("Pieces");
        Platform::Node* frame = task->Find("Frame");
        if (!pieces || !frame) return;
        for (DraggableSpriteCard* piece : pieces->GetComponentsInChildren<DraggableSpriteCard>(false)) loose.push_back(piece);
        // The rotate button turns the loose pieces together, so the first one stands for the rest.
        // With none left the orientation keeps its default of 1.
        if (!loose.empty()) orientation = OrientationAt(loose.front()->SpriteLocalEulerAnglesZ());
        const std::vector<DropComponent*> all = frame->GetComponentsInChildren<DropComponent>(false);
        const std::vector<DraggableSpriteCard*> placed = frame->GetComponentsInChildren<DraggableSpriteCard>(false);
        for (DropComponent* target : all) {
            if (!target->CanDrop()) continue;
            open.push_back(target);
            const int code = CodeOf(target->GetNode());
            if (code != kFullSquare) {
                needs[target] = code;
                continue;
            }
            // A full square half filled takes the opposite of the piece already in it.
            needs[target] = 0;
            // A piece already lying here at -90 degrees shows orientation 2, so the half still
            // open needs 5 - 2 = 3.
            for (DraggableSpriteCard* piece : placed)
                if (SamePlace(piece->GetNode(), target->GetNode())) needs[target] = kFullSquare - OrientationAt(piece->SpriteLocalEulerAnglesZ());
        }
    }

    int Next(int o) const { return NumberTriangle::JsonStage::RotateCells({o}, 1).front(); }

    // Whether the target's other half, when it is a full square, is open too.
    DropComponent* OpenPartner(DropComponent* target) const {
        // The target lies on its own spot too, hence the check against itself. The search runs
        // over the snapshot, which keeps targets the plan has already filled.
        for (DropComponent* other : open)
            if (other != target && CodeOf(other->GetNode()) == kFullSquare && SamePlace(other->GetNode(), target->GetNode())) return other;
        return nullptr;
    }
};

// Plans the full solution on copies: fill each target that takes the current orientation, add a
// turn, and repeat. Loose pieces are used in list order, since they all show the same orientation.
std::vector<Touch> RightTouches(Platform::Node* task) {
    Frame frame(task);
    std::vector<Touch> touches;
    // Having at least one loose piece per open target is what keeps the next index below within
    // range.
    if (frame.open.empty() || frame.loose.size() < frame.open.size() || !frame.rotate) return touches;
    std::vector<DropComponent*> left = frame.open;
    std::map<DropComponent*, int> needs = frame.needs;
    size_t next = 0;
    int o = frame.orientation;
    // Four orientations come round in turns 0 to 3, and the second half of an empty square fits
    // two turns after its first. The bound ends the loop when a need matches no orientation at
    // all.
    for (int turn = 0; turn < 8 && !left.empty(); ++turn) {
        if (turn > 0) {
            touches.push_back({frame.rotate, nullptr});
            o = frame.Next(o);
        }
        for (auto it = left.begin(); it != left.end();) {
            const int need = needs[*it];
            if (need != 0 && need != o) {
                ++it;
                continue;
            }
            // The first piece in an empty square fixes the other half. With o = 1 the partner now
            // needs 4, so it is passed over until two turns later instead of taking a second piece
            // of the same orientation.
            if (need == 0)
                if (DropComponent* partner = frame.OpenPartner(*it)) needs[partner] = kFullSquare - o;
            touches.push_back({frame.loose[next++]->GetNode(), (*it)->GetNode()});
            it = left.erase(it);
        }
    }
    // A plan that leaves a target open is dropped whole; FillFrame takes an empty list as having
    // no answer.
    if (!left.empty()) touches.clear();
    return touches;
}

// Looks for the shortest list of touches that ends in a refused piece: one drag, a turn and a
// drag, or two drags.
std::vector<Touch> WrongTouches(Platform::Node* task) {
    Frame frame(task);
    if (frame.open.empty() || frame.loose.empty() || !frame.rotate) return {};
    Platform::Node* piece = frame.loose.front()->GetNode();
    // Finds a target with a fixed need other than o. Needs of 0 are skipped because an empty full
    // square accepts any orientation.
    const auto refusing = [&frame](int o) -> DropComponent* {
        for (DropComponent* target : frame.open)
            if (frame.needs.at(target) != 0 && frame.needs.at(target) != o) return target;
        return nullptr;
    };
    if (DropComponent* target = refusing(frame.orientation)) return {{piece, target->GetNode()}};
    // Reached when every fixed need equals the current orientation, so a single turn makes them
    // all refuse. If all need 1, the pieces then show 2.
    if (DropComponent* target = refusing(frame.Next(frame.orientation))) return {{frame.rotate, nullptr}, {piece, target->GetNode()}};
    // Only empty full squares: one half filled, then the same orientation on the other half.
    DropComponent* first = frame.open.front();
    DropComponent* second = frame.OpenPartner(first);
    // The first piece is accepted and leaves the other half needing 5 - o; the second piece still
    // shows o and is refused. Without a partner or a second piece no wrong answer can be made.
    if (!second || frame.loose.size() < 2) return {};
    return {{piece, first->GetNode()}, {frame.loose[1]->GetNode(), second->GetNode()}};
}

}  // namespace

std::vector<Touch> PuzzleTouches(Platform::Node* task, bool isRight) { return isRight ? RightTouches(task) : WrongTouches(task); }

WorkPlayerSupport::AnswerFinder FillFrame() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.picks = [](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> nodes;
        for (const Touch& touch : PuzzleTouches(task, isRight)) {
            nodes.push_back(touch.first);
            if (touch.second) nodes.push_back(touch.second);
        }
        return nodes;
    };
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // Planned first: the last piece ends the task and takes its nodes.
        const std::vector<Touch> touches = PuzzleTouches(task, isRight);
        // Reports failure before anything has been touched.
        if (touches.empty()) return false;
        for (size_t k = 0; k < touches.size(); ++k) {
            const Touch& touch = touches[k];
            if (!touch.second) {
                Platform::UITestInput::Tap(touch.first);
                player.Step(kTurnFrames);
                continue;
            }
            Platform::UITestInput::DragTo(touch.first, touch.second, 10);
            player.Step(14);
            // The last right piece ends the task, so there is no later touch to wait for.
            if (isRight && k + 1 == touches.size()) break;
            player.Step(3);
            // Waits until taps are let through again before the next touch, for at most 600
            // frames.
            for (int wait = 0; wait < 600 && TapBlocker::IsBlock(); ++wait) player.Step();
        }
        // A refused piece glides home before the next try reads the panel; it takes longer than a turn,
        // and a piece still gliding takes no drag.
        if (!isRight) player.Step(kTurnFrames * 3);
        return true;
    };
    return finder;
}

}  // namespace MyProject::NumberTriangleFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Each row ties a controller's class name to the function that builds its finder. The name is a
// plain string, so renaming a controller means changing it here as well.
const AnswerRegistration registrations[]{
    {"NumberTriangleCount1Controller", {&NumberTriangleFinders::CountTriangles}},
    {"NumberTriangleCompare1Controller", {&NumberTriangleFinders::TapMoreTriangles}},
    {"NumberTriangleCompare2Controller", {&NumberTriangleFinders::SameOrDifferent}},
    {"NumberTrianglePuzzle1Controller", {&NumberTriangleFinders::FillFrame}},
};
}  // namespace
}  // namespace MyProject
