// The opposite-word writing work on its shipped template: the circle, the three kana the writing is
// told apart from, the title, and a repeated kana asked at its first place, written on the canvas.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareDraw/CompareDrawController.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"

namespace MyProject {
namespace {

using CompareDraw::CompareDrawController;
using KanaCoreTest::KanaCoreBoard;

// Places the writing work with a table of one task and reads its words back from the screen. The
// group field is separate from the parameter of Setup, and Asked searches by the field, so a test
// has to set the field and pass the same value.
struct Board : KanaCoreBoard {
    CompareDrawController* Setup(int group) {
        work = Place<CompareDrawController>("Work/CompareDraw");
        // The table is handed over before the setup runs. Its single row has id 2, the same id
        // that SetupData names, and draws from the one given group.
        work->SetMasterTable(std::make_shared<const CompareTasks::Table>(std::vector<WorkCompareSelectMaster>{WorkCompareSelectMaster(2, {group})}));
        Await(work->SetupAsync(row.Attach(SetupData(2))));
        return work;
    }
    std::string Text(const char* path) const { return task->Find(path)->GetComponent<Platform::TextMesh>()->text(); }
    std::string Given() const { return Text("FirstTextSprite/Name"); }
    // Finds the asked word as the other side of the pair: with group 1 and おおきい given, it returns
    // ちいさい. The screen shows this word with a circle in it, so it cannot be read from there. It
    // needs a finished Setup, and returns an empty string if the group has no other name.
    std::string Asked() const {
        for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All())
            if (sprite.CompareSpriteGroupId() == group && sprite.Name() != Given()) return sprite.Name();
        return {};
    }
    // Writes as a child would: strokes on the sheet first, then the complete button. A failed
    // assertion in here leaves this helper but not the calling test, which goes on to its own
    // checks.
    void Write(const std::string& character) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, character);
        ASSERT_FALSE(strokes.empty()) << character;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(task->Find("DrawCharacter/Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    TestSupport::ShippedWorkRow row{"compare_draw_1_1"};
    CompareDrawController* work = nullptr;
    int group = 0;
};

// Validates with Need::Draw, while the fill works check the same kind of table with Need::Fill.
TEST(CompareDraw, ShippedTasksDrawPairsWithBothSides) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("compare_draw_1_1");
    const auto tasks = WorkCompareSelectMaster::LoadTableObject(row.Row().TablePath("tasks"));
    EXPECT_NO_THROW(CompareTasks::Validate(*tasks, row.Row().TablePath("tasks"), CompareTasks::Need::Draw));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("compare_draw_1", tasks->All());
}

// Sets up the same pair again and again, because the given side and the asked kana can differ from
// run to run; the checks in the loop have to hold for whichever was drawn.
TEST(CompareDraw, TheAskedWordShowsACircleAtItsKanasFirstPlaceAmongThreeDifferentCandidates) {
    Board board;
    board.group = 1;  // おおきい and ちいさい: both have a repeated kana.
    std::set<std::string> givens;
    const std::vector<std::string>& plain = HiraganaUtils::Hiraganas();
    // If both sides are equally likely, 24 runs miss one of them about once in 8 million, so the
    // final check on both sides practically never fails by chance.
    for (int run = 0; run < 24; ++run) {
        CompareDrawController* work = board.Setup(board.group);
        givens.insert(board.Given());
        const std::string asked = board.Asked();
        const std::string& kana = work->CorrectCharacter();
        // The index counts characters, not bytes. For い in ちいさい it has to be 1, not 3.
        EXPECT_EQ(work->HiddenIndex(), MasterText::IndexOf(asked, kana)) << asked << " " << kana << ": the first place of a repeated kana";
        std::string shown = asked;
        // Here find and size work on bytes, and find stops at the first match, so a repeated kana
        // is replaced once. For い in ちいさい, the three UTF-8 bytes from offset 3 give way to the
        // coloured circle and the last い stays.
        shown.replace(shown.find(kana), kana.size(), ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"));
        EXPECT_EQ(board.Text("SecondTextSprite/Name"), shown);
        const std::vector<std::string> candidates = MasterText::Characters(board.Text("Sample"));
        ASSERT_EQ(candidates.size(), 3u);
        EXPECT_EQ(std::set<std::string>(candidates.begin(), candidates.end()).size(), 3u);
        // Together with the check for three different candidates, this leaves exactly one right
        // candidate and two wrong ones.
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), kana), 1);
        for (const std::string& candidate : candidates) EXPECT_NE(std::find(plain.begin(), plain.end(), candidate), plain.end()) << candidate;
        const CompareSpriteMaster* given = nullptr;
        for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All())
            if (sprite.Name() == board.Given()) given = &sprite;
        ASSERT_NE(given, nullptr);
        // The expected title comes from the shipped row with the given word and its voice filled
        // in, so a changed wording in the row does not break this test.
        const WorkTitle title = board.row.Title({{"word", given->Name(), given->VoiceFileName()}});
        EXPECT_EQ(board.host->title.text, title.text);
        // Asserted before front() is called, which must not happen on an empty list.
        ASSERT_EQ(board.host->title.voiceFileNames.size(), 2u);
        EXPECT_EQ(board.host->title.voiceFileNames.front(), given->VoiceFileName()) << "the given word is read first";
    }
    EXPECT_EQ(givens.size(), 2u) << "either side may be the given word";
}

TEST(CompareDraw, WritingARepeatedKanaFillsTheWordAndPopsItWhereTheCircleStood) {
    Board board;
    board.group = 1;
    // The places of the asked kana in the asked word, for a task whose kana is repeated.
    auto placesOf = [&](CompareDrawController* task) {
        // The places are character indices, the same counting as HiddenIndex, so they can be
        // passed on to GetCharacterTransform below.
        std::vector<int> places;
        const std::vector<std::string> characters = MasterText::Characters(board.Asked());
        for (size_t i = 0; i < characters.size(); ++i)
            if (characters[i] == task->CorrectCharacter()) places.push_back(static_cast<int>(i));
        return places;
    };
    CompareDrawController* work = nullptr;
    std::vector<int> places;
    // Not every kana of the pair is repeated (き in おおきい is not), so the task is set up anew until
    // one is asked that stands twice. After 60 tries the assertion below reports the failure
    // instead of looping on.
    for (int run = 0; run < 60 && places.size() < 2; ++run) {
        work = board.Setup(board.group);
        places = placesOf(work);
    }
    ASSERT_EQ(places.size(), 2u) << "a task that asks a repeated kana";
    // Taken before the writing, as the exact text the label has to show afterwards, with no colour
    // tag left in it.
    const std::string asked = board.Asked();
    const int first = work->HiddenIndex();
    EXPECT_EQ(first, places.front());
    const int last = places.back();
    board.Write(work->CorrectCharacter());
    auto* label = board.task->Find("SecondTextSprite/Name")->GetComponent<Platform::TextMesh>();
    ASSERT_TRUE(board.engine.RunUntil([&] { return label->text() == asked; }, 2000)) << "the whole word after a right writing";
    // A few steps let the pop begin without running to its end; once it is over, the scale could
    // no longer show where it played.
    board.engine.Step(3);
    EXPECT_LT(label->GetCharacterTransform(first).scale.x, 1.0f) << "the pop plays at the circle's place";
    // For ちいさい the circle stood at 1 and the other い is at 3. A pop aimed at the last match, or at
    // both, fails here.
    EXPECT_FLOAT_EQ(label->GetCharacterTransform(last).scale.x, 1.0f) << "not at the kana's other place";
    // The answer is awaited after the scales are read, since the wait could outlast the pop.
    ASSERT_TRUE(board.UntilAnswers(1, 2000));
    EXPECT_EQ(board.host->answers.back(), true);
}

}  // namespace
}  // namespace MyProject
