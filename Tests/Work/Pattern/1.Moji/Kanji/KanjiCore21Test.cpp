// Kanji core 21 on its shipped template: a kanji of the task row written beside its model, the title
// of the core's kind shown before the screen is built, and the row the core refuses.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore21/KanjiCore21Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore21::KanjiCore21Controller;

struct Board : KanaCoreTest::KanaCoreBoard {
    Board() { AppSettings::Load(R"({"strokeData": {"host": ""}})"); }  // no upload
    ~Board() { AppSettings::Reset(); }

    Platform::Task<> Start(const WorkKanjiMissionMaster& row) {
        core = Place<KanjiCore21Controller>("Work/Common/KanjiCore21/KanjiCore21");
        return core->SetupAsync(SetupData(), row);
    }
    DrawCharacterComponent& Canvas() const { return *core->m_coreController->m_drawCharacterComponent.Get(); }
    void Write(const std::string& kanji) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, kanji);
        ASSERT_FALSE(strokes.empty()) << kanji;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(Canvas().GetNode()->Find("Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }

    KanjiCore21Controller* core = nullptr;
};

TEST(KanjiCore21, TheTitleComesFirstAndTheCanvasAsksForAKanjiOfTheRow) {
    Board board;
    const WorkKanjiMissionMaster row(3, {"山", "川", "森"}, {}, {}, {});
    auto setup = board.Start(row);
    const WorkTitle title = WorkKindTitle::Of("KanjiCore21");
    EXPECT_FALSE(setup.IsCompleted()) << "the model and the patterns load over frames";
    EXPECT_EQ(board.host->title.text, title.text) << "the title shows while the screen loads";
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    board.Await(std::move(setup));
    const std::string asked = DrawCharacterWorks::AskedCharacter(board.task);
    EXPECT_NE(std::find(row.Kanjis().begin(), row.Kanjis().end(), asked), row.Kanjis().end()) << asked;
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore21, AnotherKanjiIsOneMoreTryAndTheAskedOneIsAnsweredRightOnce) {
    Board board;
    board.Await(board.Start(WorkKanjiMissionMaster(1, {"森"}, {}, {}, {})));
    board.Write("一");
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.Canvas().IsRetry() && !TapBlocker::IsBlock(); }, 2000)) << "one more try";
    EXPECT_TRUE(board.host->answers.empty());

    board.Write("森");
    ASSERT_TRUE(board.UntilAnswers(1, 2000));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

TEST(KanjiCore21, ARowWithoutKanjiIsRefusedNamingItsTask) {
    Board board;
    auto setup = board.Start(WorkKanjiMissionMaster(7, {}, {"山みち"}, {}, {}));
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        ADD_FAILURE() << "an empty row is taken";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task 7"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
