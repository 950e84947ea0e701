// The kana table works, the table picture work and the fit puzzle headless in their host at 1920 x 1080, on the first task of a mission of each
// script. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked
// at; each shot checks that every kana and piece shown stands inside the screen, clear of the header.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(CharacterTableWorksScreenshot, EachScreenShowsItsWholeTableBelowTheHeader) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    struct Shot { const char* workId; int mission; const char* file; };
    for (const Shot& shot : {Shot{"character_table_select_1", 3, "kana_table_select.png"}, Shot{"character_table_find_1", 7, "kana_table_find.png"},
                             Shot{"character_table_draw_1", 1, "kana_table_draw.png"},
                             Shot{"dakuten_handakuten_table_select_1", 9, "kana_table_voiced_select.png"},
                             Shot{"dakuten_handakuten_table_find_1", 2, "kana_table_voiced_find.png"},
                             Shot{"dakuten_handakuten_table_draw_1", 8, "kana_table_voiced_draw.png"},
                             Shot{"character_table_picture_1", 10, "kana_table_picture.png"},
                             Shot{"character_fit_puzzle_1", 3, "kana_fit_puzzle.png"}, Shot{"character_fit_puzzle_1", 9, "kanji_fit_puzzle.png"}}) {
        SCOPED_TRACE(shot.workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(shot.workId), MissionNumber(shot.mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot.file).string());
        // Every shown kana and piece of the task (cells, cards, the table text) is on the screen below the header.
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        std::vector<Platform::Node*> shown;
        for (Platform::TextBase* text : task->GetComponentsInChildren<Platform::TextBase>())
            if (!text->text().empty()) shown.push_back(text->AsComponent()->GetNode());
        for (Platform::SpriteRenderer* sprite : task->GetComponentsInChildren<Platform::SpriteRenderer>())
            if (sprite->sprite()) shown.push_back(sprite->GetNode());
        EXPECT_FALSE(shown.empty());
        for (Platform::Node* node : shown) {
            if (!node->ActiveInHierarchy()) continue;
            const glm::vec2 at = Platform::UITestInput::ScreenPosition(node);
            EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080 * 0.86f) << node->Name() << " at " << at.x << ", " << at.y;
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
