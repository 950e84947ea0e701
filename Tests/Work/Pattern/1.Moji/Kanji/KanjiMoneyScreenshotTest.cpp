// The money kanji works rendered headless at 1920 x 1080 as the device shows them. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot checks that
// its picture and its name were drawn inside the screen.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin1/KanjiMoneyCoin1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

TEST(KanjiMoneyScreenshot, TheTracingDrawsTheMoneyItsNameAndTheField) {
    struct Shot {
        const char* file;
        int taskId;  // 3 asks coins, 7 notes
        bool traced;
    };
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : {Shot{"kanji_money_coin_1_coin.png", 3, false}, Shot{"kanji_money_coin_1_note.png", 7, false},
                          Shot{"kanji_money_coin_1_traced.png", 3, true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        TestSupport::ShippedWorkRow shipped("kanji_money_coin_1_1");
        auto* work = board.Place<Kanji::KanjiMoneyCoin::KanjiMoneyCoin1::KanjiMoneyCoin1Controller>("Work/KanjiMoneyCoin/KanjiMoneyCoin1");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(s.taskId))));
        if (s.traced) {
            SplineFigureTest::TraceEveryStroke(board.engine, *work->m_traceComponent->m_splineGroupRenderer.Get());
            board.engine.Step(30);
        }
        board.engine.Step();
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((folder / s.file).string());
        const KanjiRubyWordText& word = *work->m_kanjiRubyWordText.Get();
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite")};
        for (Platform::TextMesh* text : word.DefaultTexts()) shown.push_back(text->GetNode());
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << s.file << " item " << i;
    }
}

}  // namespace
}  // namespace MyProject
