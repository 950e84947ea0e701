#include "Tests/Work/Pattern/1.Moji/Hiragana/RotatedSameWorkFinder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::RotatedSameWorks {

namespace {
// A turn takes under a second; a judgment's feedback a little more.
constexpr int kTurnFrames = 120;

// Past the turn and the judgment it ends with.
bool Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(kTurnFrames);
    return player.WaitUntil([] { return !TapBlocker::IsBlock(); }, kTurnFrames * 4, "taps stayed blocked after a turn");
}

}  // namespace

std::vector<Platform::Node*> NameKeys(Platform::Node* task) {
    // The hidden source key is left out: inactive.
    std::vector<Platform::Node*> out;
    for (ClickableCharacterText* key : task->GetComponentsInChildren<ClickableCharacterText>()) out.push_back(key->GetNode());
    return out;
}

int QuarterTurns(const Platform::Node* key) {
    const float z = key->LocalEulerAngles().z;
    return ((static_cast<int>(std::lround(z / 90.0f)) % 4) + 4) % 4;
}

WorkPlayerSupport::AnswerFinder TapUpright() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<Platform::Node*> keys = NameKeys(task);
        if (!isRight) {
            for (Platform::Node* key : keys)
                if (QuarterTurns(key) == 0) {
                    // The miss is counted once the turn has ended.
                    Platform::UITestInput::Tap(key);
                    return Settle(player);
                }
            return false;
        }
        auto turned = [&keys] { return std::count_if(keys.begin(), keys.end(), [](Platform::Node* k) { return QuarterTurns(k) != 0; }); };
        for (Platform::Node* key : keys) {
            while (QuarterTurns(key) != 0) {
                // The tap that sets the last kana upright answers the task, which then goes.
                const bool last = turned() == 1 && QuarterTurns(key) == 3;
                Platform::UITestInput::Tap(key);
                if (last) return true;
                if (!Settle(player)) return false;
            }
        }
        return false;
    };
    return finder;
}

}  // namespace MyProject::RotatedSameWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    // The wrong tap turns an upright kana a quarter: the three taps that set it upright again are misses too.
    {"HiraganaIncorrect3Controller", {&RotatedSameWorks::TapUpright, WorkResult::ManyMistakes}},
};
}  // namespace
}  // namespace MyProject
