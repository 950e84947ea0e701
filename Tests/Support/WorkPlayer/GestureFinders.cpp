/*
 * Builds AnswerFinder values whose callbacks play a task by simulated touch: presses, drags,
 * traced lines, taps and turns. An answer callback looks up what it needs first and returns false,
 * with nothing touched, when a node or step is missing. It then sends its gestures through
 * UITestInput and steps the player so they take effect. After the final gesture of a right answer
 * no callback waits on TapBlocker, since the task may be ending, while wrong answers are waited
 * out.
 */
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include <cmath>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"

namespace MyProject::WorkPlayerSupport {

namespace {
// Frames for one press or drag to be judged; the answer routines hold the taps until they end.
void Settle(WorkPlayer& player) {
    // These frames run before the first poll, because a block not yet raised would look like one
    // already lifted. The 600-frame limit ends the wait quietly even if the block stays up.
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}
}  // namespace

AnswerFinder StepperFinder(std::string plusPath, std::string minusPath, std::function<int(Platform::Node* task)> presses) {
    AnswerFinder finder;
    finder.answer = [plusPath = std::move(plusPath), minusPath = std::move(minusPath), presses = std::move(presses)](WorkPlayer& player, Platform::Node* task,
                                                                                                                  bool isRight) {
        if (!task) return false;
        if (!isRight) {
            Platform::Node* minus = task->Find(minusPath);
            if (!minus) return false;
            Platform::UITestInput::Tap(minus);
            Settle(player);
            return true;
        }
        // Counted first: the last press ends the task and takes its nodes.
        const int count = presses(task);
        Platform::Node* plus = task->Find(plusPath);
        // A count of zero is reported as no answer, not as success without a press.
        if (!plus || count < 1) return false;
        for (int k = 0; k < count; ++k) {
            Platform::UITestInput::Tap(plus);
            // For a count of 3 the waits follow the first and second presses; the same plus node
            // is used throughout.
            if (k + 1 < count) Settle(player);
        }
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

namespace {
// Each (from, to) of moves(task, isRight) by `gesture`, in order; the answer routine of each but the
// last right one is waited out, and `afterFrames` more frames pass.
AnswerFinder MovesFinder(std::function<Moves(Platform::Node* task, bool isRight)> moves, std::function<void(Platform::Node*, Platform::Node*)> gesture,
                         int afterFrames = 0) {
    AnswerFinder finder;
    // Takes a copy of moves, because the answer lambda below moves the original away; setting
    // answer first would leave this one empty. Two moves (a, b) and (c, d) come out as a, b, c, d,
    // with null nodes kept.
    finder.picks = [moves](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> touched;
        for (const auto& [piece, place] : moves(task, isRight)) touched.insert(touched.end(), {piece, place});
        return touched;
    };
    finder.answer = [moves = std::move(moves), gesture = std::move(gesture), afterFrames](WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        // Found first: the last right move ends the task and takes its nodes.
        const Moves all = moves(task, isRight);
        if (all.empty()) return false;
        // The whole list is checked before the first gesture, so a missing node cannot leave the
        // task half answered.
        for (const auto& [from, to] : all)
            if (!from || !to) return false;
        for (size_t k = 0; k < all.size(); ++k) {
            gesture(all[k].first, all[k].second);
            // Long enough to pass LineFinder's release, which is given offset kSteps + 2 = 12.
            player.Step(14);
            if (!isRight || k + 1 < all.size()) {
                Settle(player);
                player.Step(afterFrames);
            }
        }
        return true;
    };
    return finder;
}
}  // namespace

AnswerFinder DragFinder(std::function<Moves(Platform::Node* task, bool isRight)> moves) {
    return MovesFinder(std::move(moves), [](Platform::Node* from, Platform::Node* to) { Platform::UITestInput::DragTo(from, to, 10); });
}

AnswerFinder LineFinder(std::function<Moves(Platform::Node* task, bool isRight)> moves) {
    return MovesFinder(std::move(moves), [](Platform::Node* from, Platform::Node* to) {
        constexpr int kSteps = 10;
        // Both ends are read when this move starts, so anything still displaced by the previous
        // move would give a wrong line.
        const glm::vec2 start = Platform::UITestInput::ScreenPosition(from);
        const glm::vec2 end = Platform::UITestInput::ScreenPosition(to);
        Platform::UITestInput::Press(start);
        // Evenly spaced points: step 5 is halfway and step 10 lands on the end, ahead of the
        // release there.
        for (int step = 1; step <= kSteps; ++step) Platform::UITestInput::MoveTo(start + (end - start) * (static_cast<float>(step) / kSteps), 0, step);
        Platform::UITestInput::Release(end, 0, kSteps + 2);
    }, /* the panels' hop or shake carries their dots off their places for a moment */ 90);
}

AnswerFinder TapsFinder(std::function<std::vector<Platform::Node*>(Platform::Node* task, bool isRight)> taps) {
    AnswerFinder finder;
    // Copied before the next statement moves taps away.
    finder.picks = taps;
    finder.answer = [taps = std::move(taps)](WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        const std::vector<Platform::Node*> all = taps(task, isRight);
        if (all.empty()) return false;
        for (Platform::Node* node : all)
            if (!node) return false;
        for (size_t k = 0; k < all.size(); ++k) {
            Platform::UITestInput::Tap(all[k]);
            // With three right taps, the first two are waited out; with three wrong taps, all are.
            if (!isRight || k + 1 < all.size()) Settle(player);
        }
        return true;
    };
    return finder;
}

AnswerFinder ListenThenTapFinder(std::function<Platform::Node*(Platform::Node* task, bool isRight)> target) {
    AnswerFinder finder;
    finder.picks = [target](Platform::Node* task, bool isRight) { return std::vector<Platform::Node*>{target(task, isRight)}; };
    finder.answer = [target = std::move(target)](WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        auto* listen = task->GetComponentInChildren<ListenButton>();
        Platform::Node* node = target(task, isRight);
        if (!listen || !node) return false;
        // An x scale below 1 means the target is not ready, so the listen button is tapped and
        // frames run until it reaches full size. A target already at full size skips this. After
        // 1200 frames the tap below is sent regardless.
        if (node->LocalScale().x < 1.0f) {
            Platform::UITestInput::Tap(listen->GetNode());
            for (int k = 0; k < 1200 && node->LocalScale().x < 1.0f; ++k) player.Step();
        }
        Platform::UITestInput::Tap(node);
        if (!isRight) {
            player.Step(3);
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
        }
        return true;
    };
    return finder;
}

AnswerFinder TurnFinder(std::function<Turn(Platform::Node* task, bool isRight)> turn) {
    AnswerFinder finder;
    finder.answer = [turn = std::move(turn)](WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        const Turn path = turn(task, isRight);
        if (!path.centre || path.angles.empty()) return false;
        const glm::vec2 centre = Platform::UITestInput::ScreenPosition(path.centre);
        const auto at = [&](float degrees) {
            // Angles start at the positive y axis and grow towards positive x: 0 gives the offset
            // (0, radius), 90 gives (radius, 0).
            const float radians = degrees * 3.14159265f / 180.0f;
            return centre + path.radius * glm::vec2(std::sin(radians), std::cos(radians));
        };
        const int count = static_cast<int>(path.angles.size());
        Platform::UITestInput::Press(at(path.angles.front()));
        // Four angles give a press at the first, moves at offsets 1 to 3, and a release at offset
        // 4 on the last angle; the step below then runs 7 frames.
        for (int k = 1; k < count; ++k) Platform::UITestInput::MoveTo(at(path.angles[static_cast<size_t>(k)]), 0, k);
        Platform::UITestInput::Release(at(path.angles.back()), 0, count);
        player.Step(count + 3);
        if (!isRight) Settle(player);
        return true;
    };
    return finder;
}

}  // namespace MyProject::WorkPlayerSupport
