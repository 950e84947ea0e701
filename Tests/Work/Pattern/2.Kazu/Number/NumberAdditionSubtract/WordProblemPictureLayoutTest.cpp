// Every word-problem row in its host at 1280 x 720 and 1920 x 1080: each picture its sentence rows can
// show lies whole on the board, clear of the sentence's bubble, and the bubble and its text lie on the
// board too (a dango's stick ran off the board's edge, and the written screens' bubble past it).
// MYPROJECT_WORK_SHOTS=<folder> keeps the screens.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Work/Common/WorkInWindow.h"

namespace MyProject {
namespace {

// The pictures a row's sentences can show, in table order.
std::vector<std::string> PictureIds(const WorkRow& row) {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    auto add = [&](const auto& table) {
        for (const auto& sentence : table->All())
            for (const std::string& id : sentence.CommonSpriteIds())
                if (seen.insert(id).second) ids.push_back(id);
    };
    if (row.String("sign") == "plus") add(WorkNumberAdditionSentence1PatternMaster::LoadTableObject(row.TablePath("sentences")));
    else add(WorkNumberSubtractSentence1PatternMaster::LoadTableObject(row.TablePath("sentences")));
    return ids;
}

class WordProblemPictureLayout : public ::testing::TestWithParam<TestSupport::WindowSize> {};

TEST_P(WordProblemPictureLayout, EveryPictureLiesWholeOnTheBoardBesideItsBubble) {
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (!row.Kind().name.starts_with("NumberAdditionSubtractSentenceCore")) continue;
        SCOPED_TRACE(row.Id());
        ++rows;
        WorkLayoutTest::WorkInWindow work(GetParam());
        const std::string workId = row.Id().substr(0, row.Id().rfind('_'));  // a work's first row is <work>_1
        ASSERT_TRUE(work.Player().Open(WorkId(workId), MissionNumber(1))) << work.Player().Failure();
        work.Player().Step(60);
        Platform::Node* task = work.Player().TaskRoot();
        ASSERT_NE(task, nullptr);
        const TestSupport::ScreenBox board = WorkLayoutTest::WorkInWindow::WorkArea();
        Platform::Node* pictureNode = task->Find("Picture");
        Platform::Node* sentence = task->Find("Sentence");
        ASSERT_TRUE(pictureNode && sentence && sentence->Find("Plate"));
        const TestSupport::ScreenBox bubble = TestSupport::VisibleBoxOf(sentence->Find("Plate"));
        ASSERT_FALSE(bubble.IsEmpty());
        EXPECT_TRUE(board.Holds(bubble)) << "bubble " << bubble << " off the board " << board;
        EXPECT_TRUE(bubble.Holds(TestSupport::GlyphBox(sentence))) << "the sentence runs out of its bubble";
        work.Shot(workId);

        // The core put one of the pictures on; the others show at the same scale.
        auto* picture = pictureNode->GetComponent<Platform::SpriteRenderer>();
        ASSERT_TRUE(picture && picture->sprite());
        const float pixelsPerUnit = picture->sprite()->pixelsPerUnit();
        for (const std::string& id : PictureIds(row)) {
            const CommonSpriteMaster* master = CommonSpriteMasterTable::FindByCommonSpriteId(id);
            ASSERT_NE(master, nullptr) << id;
            const std::string& path = master->SpritePath();
            auto sprite = Platform::Resources::Load<Platform::Sprite>(path.substr(0, path.rfind('.')));
            ASSERT_TRUE(sprite) << id;
            ASSERT_EQ(sprite->pixelsPerUnit(), pixelsPerUnit) << id;
            picture->SetSprite(sprite);
            const TestSupport::ScreenBox shown = TestSupport::VisibleBoxOf(pictureNode);
            ASSERT_FALSE(shown.IsEmpty()) << id;
            EXPECT_TRUE(board.Holds(shown)) << "picture " << id << " (" << master->Name() << ") " << shown << " off the board " << board;
            EXPECT_FALSE(shown.Overlaps(bubble)) << "picture " << id << " (" << master->Name() << ") under the bubble";
        }
    }
    EXPECT_GE(rows, 10);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, WordProblemPictureLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
