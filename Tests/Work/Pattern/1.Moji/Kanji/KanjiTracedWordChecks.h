#pragma once
// What every screen that hides a kanji of a word under its picture owes the child, checked on a board
// set up with it (its template's nodes "Picture" and "Picture/Label").
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject::KanjiTracedWordChecks {

// Tracing the field shows the kanji in red in the circle's place under a tap block, then answers
// right exactly once and never counts a miss.
inline void TracingRevealsTheKanjiAndAnswersRightOnce(KanaCoreTest::KanaCoreBoard& board, SplineGroup::SplineGroupRenderer& field,
                                                      const KanjiRubyWordText& word, const int& missCount) {
    SplineFigureTest::TraceEveryStroke(board.engine, field);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(board.host->answers.empty()) << "the delays come first";
    EXPECT_FALSE(word.CircleText()->GetNode()->ActiveSelf());
    EXPECT_TRUE(word.HideText()->Enabled());
    EXPECT_EQ(word.HideText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));

    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(missCount, 0) << "tracing is never wrong";
    EXPECT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

// A tap on the picture stops the title for the word's voice and pops the label; it never answers.
inline void TappingThePictureReadsAndPopsTheLabelOnly(KanaCoreTest::KanaCoreBoard& board, const int& missCount) {
    const int before = board.host->stops;
    board.TapNode(board.task->Find("Picture"));
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    board.engine.Step(30);
    EXPECT_GT(board.task->Find("Picture/Label")->LocalScale().x, 0.1f) << "the label pops in";
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_EQ(missCount, 0);
}

}  // namespace MyProject::KanjiTracedWordChecks
