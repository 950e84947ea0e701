// The choose-the-name work: the rows refused at load, and what it hands the drag-connect core over
// the shipped missions (two names of one length, in the task's script, of two things).
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingThingMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectName1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectName1/WisdomSelectName1Controller.h"

namespace MyProject {
namespace {

using WisdomSelectName1::WisdomSelectName1Controller;
// Checks the choose-the-name controller from its rules to its screen. Validate, Candidates and
// Others are called directly on rows written here, over the shipped picture catalogue; then each
// shipped task is set up on a test board and its two names are traced back to catalogue pictures.
// The tests hold pointers that the catalogue table hands out and own none of them.
constexpr const char* kPatternId = "wisdom_select_name_1_1";

// Returns the first picture with this hiragana name, or null when the catalogue has none, so
// callers assert on the result before using it.
const CommonSpriteMaster* Named(const std::string& name) {
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (picture->Name() == name) return picture;
    return nullptr;
}

TEST(WisdomSelectName1, RowsWithoutTwoNamesOfALengthAreRefusedNamingTheTask) {
    const CommonSpriteMaster* dog = Named("いぬ");
    ASSERT_NE(dog, nullptr);
    // The category number is read from いぬ, so the rows below follow the catalogue if its numbering
    // changes.
    const int animals = dog->SpriteCategoryId();
    struct Case {
        const char* what;
        WorkWisdomSelectName1Master row;
        const char* message;  // empty: accepted
    };
    // Task 9 lists lengths 2 and 30. Length 2 alone is accepted as task 3, so the refusal shows
    // that each listed length needs its own pair of pictures, not just one of them. An unknown
    // category is refused with the same words, since it yields no pictures at all.
    const Case cases[]{
        {"two-character animals", WorkWisdomSelectName1Master(3, {animals}, {2}, false), ""},
        {"no category", WorkWisdomSelectName1Master(7, {}, {2}, false), "t task 7: no picture category"},
        {"no length", WorkWisdomSelectName1Master(8, {animals}, {}, false), "t task 8: no name length"},
        {"no picture that long", WorkWisdomSelectName1Master(9, {animals}, {2, 30}, false), "t task 9: no two pictures"},
        {"an unknown category", WorkWisdomSelectName1Master(10, {999}, {2}, true), "t task 10: no two pictures"},
    };
    for (const Case& c : cases) {
        const WisdomSelectName1Controller::Table table(std::vector<WorkWisdomSelectName1Master>{c.row});
        std::string refusal;
        try {
            WisdomSelectName1Controller::Validate(table, "t");
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        // An accepted row is compared for equality, because an empty prefix would match any
        // refusal.
        if (std::string(c.message).empty()) EXPECT_EQ(refusal, "") << c.what;
        else EXPECT_EQ(refusal.rfind(c.message, 0), 0u) << c.what << ": " << refusal;
    }
}

TEST(WisdomSelectName1, OthersAreOfAnotherGroupAndAnotherName) {
    const CommonSpriteMaster* dog = Named("いぬ");
    ASSERT_NE(dog, nullptr);
    const WorkWisdomSelectName1Master row(1, {dog->SpriteCategoryId()}, {2}, false);
    // Candidates narrows the catalogue to the row's category and the given length of two
    // characters; Others then removes what could be confused with the dog.
    const auto candidates = WisdomSelectName1Controller::Candidates(row, 2);
    // Every picture of the catalogue's group of いぬ and of its name is left out, whatever the group.
    for (const CommonSpriteMaster* other : WisdomSelectName1Controller::Others(candidates, *dog)) {
        EXPECT_NE(other->CommonSpriteGroupId(), dog->CommonSpriteGroupId());
        EXPECT_NE(other->Name(), dog->Name());
    }
    // Without this check an empty result would let the loop above pass with nothing compared.
    EXPECT_FALSE(WisdomSelectName1Controller::Others(candidates, *dog).empty());
}

TEST(WisdomSelectName1, EveryShippedTaskOffersTwoNamesOfOneLengthInItsScript) {
    KanaCoreTest::KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kPatternId);
    // Task 1 serves only as a way to the table; the loop then sets up each row by its own id.
    const auto& tasks = shipped.Attach(board.SetupData(1)).Tables().Get<WorkWisdomSelectName1Master>("tasks");
    for (const WorkWisdomSelectName1Master& row : tasks) {
        // A new controller is placed for each row, so no panel or name of the previous task is
        // carried over.
        auto* work = board.Place<WisdomSelectName1Controller>("Work/WisdomSelectName1");
        ASSERT_NE(work, nullptr);
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(row.TaskId()))));
        const std::string where = "task " + std::to_string(row.TaskId());
        const std::string& correct = work->CorrectText();
        const std::string& incorrect = work->IncorrectText();
        EXPECT_NE(correct, incorrect) << where;
        // The core shows both names, the picture's own among them.
        std::set<std::string> shown;
        // Only active panels count. Collecting into a set means that one name shown on both panels
        // leaves a single entry, which fails the comparison with two.
        for (const auto& panel : work->m_coreController->TextPanels())
            if (panel->GetNode()->ActiveInHierarchy()) shown.insert(panel->NameText()->text());
        EXPECT_EQ(shown, (std::set<std::string>{correct, incorrect})) << where;
        const CommonSpriteMaster* picture = nullptr;
        const CommonSpriteMaster* other = nullptr;
        // Goes back from the displayed text to a picture, comparing in the task's script and
        // keeping the first match for each name.
        for (const CommonSpriteMaster* p : CommonSpriteMasterTable::DistinctAll()) {
            if (p->GetName(row.IsKatakana()) == correct && !picture) picture = p;
            if (p->GetName(row.IsKatakana()) == incorrect && !other) other = p;
        }
        ASSERT_TRUE(picture && other) << where << ": " << correct << " / " << incorrect;
        // Compares characters, not string sizes: in UTF-8 a kana takes several bytes, so size() on
        // the text would not give the length of the name.
        EXPECT_EQ(picture->GetNameCharacters(row.IsKatakana()).size(), other->GetNameCharacters(row.IsKatakana()).size()) << where;
        // Compared in hiragana even for a katakana task, so that two spellings of one word do not
        // pass as two things.
        EXPECT_NE(picture->Name(), other->Name()) << where << ": two things of one hiragana name";
        EXPECT_NE(picture->CommonSpriteGroupId(), other->CommonSpriteGroupId()) << where;
        // The shared length must also be one that the row lists; いぬ, for example, counts as 2.
        const int length = static_cast<int>(picture->GetNameCharacters(row.IsKatakana()).size());
        EXPECT_NE(std::find(row.Lengths().begin(), row.Lengths().end(), length), row.Lengths().end()) << where;
    }
}

}  // namespace
}  // namespace MyProject
