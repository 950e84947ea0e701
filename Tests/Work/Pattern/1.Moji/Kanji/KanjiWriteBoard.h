#pragma once
// The board of the kanji cores written by hand: a core on its shipped template (KanaCoreBoard) with no
// upload, and a kanji written with its reference strokes on the task's canvas, as the child writes it.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::KanjiWriteTest {

struct KanjiWriteBoard : KanaCoreTest::KanaCoreBoard {
    KanjiWriteBoard() { AppSettings::Load(R"({"strokeData": {"host": ""}})"); }
    ~KanjiWriteBoard() { AppSettings::Reset(); }

    DrawCharacterComponent& Canvas() const { return *task->GetComponentInChildren<DrawCharacterComponent>(); }
    // The kanji's strokes, then complete.
    void Write(const std::string& kanji) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, kanji);
        ASSERT_FALSE(strokes.empty()) << kanji;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(Canvas().GetNode()->Find("Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    // Frames until the canvas has cleared the sheet for one more try.
    bool UntilRetry() { return engine.RunUntil([&] { return Canvas().IsRetry() && !TapBlocker::IsBlock(); }, 2000); }
    // Frames until the host has one right answer, and no second one follows.
    void ExpectAnsweredRightOnce() {
        ASSERT_TRUE(UntilAnswers(1, 2000));
        EXPECT_EQ(host->answers, std::vector<bool>{true});
        engine.Step(120);
        EXPECT_EQ(host->answers.size(), 1u);
    }
};

}  // namespace MyProject::KanjiWriteTest
