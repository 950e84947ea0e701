#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"

namespace MyProject::WorkPlayerSupport {

namespace {
// Frames for one press or drag to be judged; the answer routines hold the taps until they end.
void Settle(WorkPlayer& player) {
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
        if (!plus || count < 1) return false;
        for (int k = 0; k < count; ++k) {
            Platform::UITestInput::Tap(plus);
            if (k + 1 < count) Settle(player);
        }
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

AnswerFinder DragFinder(std::function<Moves(Platform::Node* task, bool isRight)> moves) {
    AnswerFinder finder;
    finder.answer = [moves = std::move(moves)](WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        // Found first: the last right drop ends the task and takes its nodes.
        const Moves all = moves(task, isRight);
        if (all.empty()) return false;
        for (const auto& [from, to] : all)
            if (!from || !to) return false;
        for (size_t k = 0; k < all.size(); ++k) {
            Platform::UITestInput::DragTo(all[k].first, all[k].second, 10);
            player.Step(14);
            if (!isRight || k + 1 < all.size()) Settle(player);
        }
        return true;
    };
    return finder;
}

AnswerFinder TapsFinder(std::function<std::vector<Platform::Node*>(Platform::Node* task, bool isRight)> taps) {
    AnswerFinder finder;
    finder.answer = [taps = std::move(taps)](WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        const std::vector<Platform::Node*> all = taps(task, isRight);
        if (all.empty()) return false;
        for (Platform::Node* node : all)
            if (!node) return false;
        for (size_t k = 0; k < all.size(); ++k) {
            Platform::UITestInput::Tap(all[k]);
            if (!isRight || k + 1 < all.size()) Settle(player);
        }
        return true;
    };
    return finder;
}

}  // namespace MyProject::WorkPlayerSupport
