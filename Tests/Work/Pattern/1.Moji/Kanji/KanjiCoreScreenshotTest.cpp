// Kanji core 2 rendered headless at 1920 x 1080 as the device shows it, on a task and once traced. The
// frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot
// checks that its picture, its word and its field were drawn inside the screen.
#include <functional>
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
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore2/KanjiCore2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore2::KanjiCore2Controller;
using KanaCoreTest::KanaCoreBoard;

TEST(KanjiCoreScreenshot, CoreTwoDrawsThePictureTheWordAndTheField) {
    struct Shot {
        const char* file;
        bool traced;
    };
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : {Shot{"kanji_core_2.png", false}, Shot{"kanji_core_2_traced.png", true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore2Controller>("Work/Common/KanjiCore2/KanjiCore2");
        board.Await(core->SetupAsync(board.SetupData(), "火", "花火"));
        SplineGroup::SplineGroupRenderer& renderer = *core->m_traceComponent->m_splineGroupRenderer.Get();
        if (s.traced) {
            SplineFigureTest::TraceEveryStroke(board.engine, renderer);
            board.engine.Step(30);
        }
        board.engine.Step();
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((folder / s.file).string());
        const KanjiRubyWordText& word = *core->m_kanjiRubyWordText.Get();
        const std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite"), word.Texts()[0]->GetNode(),
                                                 word.DefaultTexts()[1]->GetNode()};
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << s.file << " item " << i;
    }
}

}  // namespace
}  // namespace MyProject
