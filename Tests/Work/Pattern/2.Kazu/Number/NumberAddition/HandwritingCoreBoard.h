#pragma once
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace AdditionCoreTest {

// The board of the screens answered by a handwritten number: the canvas's model and a number written
// with its reference strokes through the event system, as the child writes it.
struct HandwritingBoard : Board {
    HandwritingBoard() = default;
    explicit HandwritingBoard(Platform::Engine* external) : Board(external) {}

    MyProject::DrawCharacterComponent* Canvas() const { return root->GetComponentInChildren<MyProject::DrawCharacterComponent>(); }
    std::string Model() const { return MyProject::DrawCharacterWorks::AskedCharacter(root); }

    // The number's reference strokes on the canvas, then complete; frames until the host has its
    // answer, or for a wrong number until the sheet is back for one more try.
    void Write(int number, bool isRight = true) {
        const auto strokes = MyProject::DrawCharacterWorks::StrokesOnSheet(root, std::to_string(number));
        ASSERT_FALSE(strokes.empty()) << "no strokes for " << number;
        MyProject::WorkPlayerSupport::DrawStrokes(engine, strokes);
        Platform::UITestInput::Tap(Canvas()->GetNode()->Find("Root/CompleteButton"));
        engine.Step(2);
        engine.RunUntil([&] { return isRight ? !host.answers.empty() : Canvas()->IsRetry() && !MyProject::TapBlocker::IsBlock(); },
                        6'000);
    }
};

}  // namespace AdditionCoreTest
