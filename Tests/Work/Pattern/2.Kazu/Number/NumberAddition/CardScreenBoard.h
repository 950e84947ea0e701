#pragma once
// What the tests of the formula and greater-than works share: the task ids the shipped missions give
// a work, and a board for their card screens that counts the cards' misses and drops a card the way a
// finger does, waiting until taps are free again.
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Support/MissionTaskIds.h"

namespace AdditionCoreTest {

using TestSupport::MissionTaskIds;

struct CardBoard : Board {
    CardBoard() {
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    }
    // With the first shipped row of the kind whose template Make set up, as the host hands it.
    MyProject::WorkMixPatternSetupData Data(int taskId, int taskNumber) {
        const MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_addition_card_test"), MyProject::MissionNumber(1), taskId, taskNumber,
                                                      false, taskNumber == 1);
        return kindRow ? kindRow->Attach(data) : data;
    }
    void Drop(Platform::Node* plate, Platform::Node* target) {
        Platform::UITestInput::DragTo(plate, target, 20);
        engine.Step(25);
        engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 6'000);
        engine.Step(40);
    }
    int cardMisses = 0;
    TestSupport::MissRecorder misses{[this] { ++cardMisses; }};
};

}  // namespace AdditionCoreTest
