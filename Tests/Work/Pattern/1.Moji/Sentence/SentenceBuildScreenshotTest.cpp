// The sentence-building works headless at 1920 x 1080: the first task of each in its host after the
// play-in, and the movement-word choice on its template with verbs of the test's own. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Ugokinokotoba/Scripts/UgokinokotobaController.h"

namespace MyProject {
namespace {

TEST(SentenceBuildScreenshot, FirstTasks) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // The log's echo is off while the shots are taken and has to be turned on again after the
    // loop, because the setting outlasts this test.
    Platform::Log::SetEcho(false);
    // The name is compared as a std::string, since == on two const char* would compare addresses.
    for (const char* work : {"sentence_create_1", "sentence_create_2", "sentence_create_3", "sentence_crossword_1", "sentence_crossword_2",
                             "sentence_sprite_1", "sentence_compare_1"})
        WorkTaskShot::FirstTask(*window, work, work == std::string("sentence_crossword_2") ? 2 : 1, std::string(work) + ".png");
    Platform::Log::SetEcho(true);
}

TEST(SentenceBuildScreenshot, MovementWordChoice) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreTest::KanaCoreBoard board;
    // Verb 1 lists the ids 2 and 3, which the two rows after it carry.
    const std::vector<WorkVerbPatternMaster> verbs{
        WorkVerbPatternMaster(1, "みちを", "あるく", "ugoki_1_1", true, 1, {2, 3}, {}, "verb/001_verb.ogg", "verb_sentence/001_verb_sentence.ogg",
                              "verb_long/001_verb_long.ogg"),
        WorkVerbPatternMaster(2, "ほんを", "よむ", "p2", true, 1, {}, {}, "verb/002_verb.ogg", "", ""),
        WorkVerbPatternMaster(3, "みずを", "のむ", "p3", true, 1, {}, {}, "verb/003_verb.ogg", "", "")};
    // The smallest row that can open the template: one kind without tables and one row of that
    // kind. The callback says yes to each path it is asked about, so the parse does not depend on
    // files.
    const WorkRows rows = WorkRows::Parse(
        {{"rows.json", R"({"kinds": [{"kind": "Ugokinokotoba", "comment": "c", "template": "Work/Ugokinokotoba", "tables": {}}],
           "rows": [{"id": "shot", "name": "UgokinokotobaController", "kind": "Ugokinokotoba", "title": {"text": "t", "voices": []}}]})"}},
        [](const std::string&) { return true; });
    // The setup data is given pointers to this object and to the row inside rows, so both are
    // declared here and live until the test ends.
    WorkRowTables tables(*rows.Find("shot"));
    auto* work = board.Place<Work::UgokinokotobaController::UgokinokotobaController>("Work/Ugokinokotoba");
    // The row names no tables, so the verbs have to be handed over before SetupAsync needs them.
    work->UseVerbs(verbs);
    WorkMixPatternSetupData data = board.SetupData(1);
    data.SetRow(rows.Find("shot"), &tables);
    board.Await(work->SetupAsync(data));
    // The right button is tapped before the first shot. The steps add up, so the frames show the
    // screen 1 and 41 steps after the tap.
    board.TapNode(work->m_correctButton->GetNode());
    for (auto [frames, file] : {std::pair{1, "ugokinokotoba.png"}, std::pair{40, "ugokinokotoba_right.png"}}) {
        board.engine.Step(frames);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
        // Looks at the area around the picture, so a frame where it was not drawn fails even
        // though a file was written.
        EXPECT_GT(KanaCoreTest::KanaCoreBoard::DrawnAround(shot, work->Picture()->GetNode()), 2000) << file;
    }
}

}  // namespace
}  // namespace MyProject
