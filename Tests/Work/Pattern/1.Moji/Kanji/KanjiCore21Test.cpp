// Kanji core 21 on its shipped template: a kanji of the task row written beside its model, the title
// of the core's kind shown before the screen is built, and the row the core refuses.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore21/KanjiCore21Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore21::KanjiCore21Controller;

// Writes kanji on the canvas and checks what the host is asked and told. Start hands back the
// setup task unawaited, so one test can look at the host while the screen still loads and another
// can read the failure. The writing test awaits the task first, because Write needs the finished
// canvas.
struct Board : KanjiWriteTest::KanjiWriteBoard {
    Platform::Task<> Start(const WorkKanjiMissionMaster& row) {
        core = Place<KanjiCore21Controller>("Work/Common/KanjiCore21/KanjiCore21");
        return core->SetupAsync(SetupData(), row);
    }

    KanjiCore21Controller* core = nullptr;
};

TEST(KanjiCore21, TheTitleComesFirstAndTheCanvasAsksForAKanjiOfTheRow) {
    Board board;
    const WorkKanjiMissionMaster row(3, {"山", "川", "森"}, {}, {}, {});
    // The call itself runs as far as the core's first wait. The title must be with the host by
    // then, though the task is not complete.
    auto setup = board.Start(row);
    const WorkTitle title = WorkKindTitle::Of("KanjiCore21");
    EXPECT_FALSE(setup.IsCompleted()) << "the model and the patterns load over frames";
    EXPECT_EQ(board.host->title.text, title.text) << "the title shows while the screen loads";
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    board.Await(std::move(setup));
    // Read only after the setup has ended. The core is free to choose among the row's three kanji,
    // so the check accepts any of them.
    const std::string asked = DrawCharacterWorks::AskedCharacter(board.task);
    EXPECT_NE(std::find(row.Kanjis().begin(), row.Kanjis().end(), asked), row.Kanjis().end()) << asked;
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore21, AnotherKanjiIsOneMoreTryAndTheAskedOneIsAnsweredRightOnce) {
    Board board;
    // A row of one kanji settles what is asked, so 森 is right and 一 is wrong without looking at
    // the canvas.
    board.Await(board.Start(WorkKanjiMissionMaster(1, {"森"}, {}, {}, {})));
    board.Write("一");
    ASSERT_TRUE(board.UntilRetry()) << "one more try";
    EXPECT_TRUE(board.host->answers.empty());

    board.Write("森");
    board.ExpectAnsweredRightOnce();
}

TEST(KanjiCore21, ARowWithoutKanjiIsRefusedNamingItsTask) {
    Board board;
    // The row does have a word, so the missing kanji is the reason for the refusal. The number 7
    // must come back in the message.
    auto setup = board.Start(WorkKanjiMissionMaster(7, {}, {"山みち"}, {}, {}));
    ASSERT_TRUE(board.Finish(setup));
    // Finish only runs the task to its end. The failure comes out at GetResult, and the line after
    // it is reached only if the row was accepted.
    try {
        setup.GetResult();
        ADD_FAILURE() << "an empty row is taken";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task 7"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
