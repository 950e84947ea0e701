// The shipped rows of the language puzzles: every task draws from at least five rows that exist, so
// no mission repeats one; every sound word fits the card row and has another order; every strip task
// has strips to sort; both works have ten missions of five tasks.
#include <memory>
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/PictureDragMaster/Master/Generated/Scripts/Runtime/WorkPictureDrag1Masters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/OnomatopoeiaSortPuzzle/Scripts/OnomatopoeiaSortPuzzle1/OnomatopoeiaSortPuzzle1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/PictureDrag/Scripts/PictureDrag1/PictureDrag1Controller.h"

namespace MyProject {
namespace {

// Gives the tests the work resources, which hold the shipped tables, and an engine to load and
// build screens with. The members are built in this order and go in reverse, so the engine is gone
// before the resources are.
class LanguagePuzzlesContent : public ::testing::Test {
protected:
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
};

TEST_F(LanguagePuzzlesContent, EverySoundWordTaskDrawsFiveWordsThatFitTheCardRow) {
    const TestSupport::ShippedWorkRow shipped("onomatopoeia_sort_puzzle_1_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto words = WorkOnomatopoeia1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    // Built only to read the lists set on the template; no setup is run on it.
    Platform::Node* screen = Platform::Instantiate(*library->GetTemplate("Work/OnomatopoeiaSortPuzzle1"), nullptr);
    const auto* controller = screen->GetComponent<OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1::OnomatopoeiaSortPuzzle1Controller>();
    ASSERT_NE(controller, nullptr);
    // Each card takes a scale and a colour, so the shorter list sets the limit: six scales and
    // five colours would allow words of five characters.
    const size_t longest = std::min(controller->m_scales.size(), controller->m_colorTypes.size());
    EXPECT_EQ(controller->LongestWord(), longest);
    EXPECT_NO_THROW(OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1::OnomatopoeiaSortPuzzle1Controller::Validate(*tasks, "tasks", *words, longest));

    ASSERT_FALSE(tasks->All().empty());
    for (const WorkTaskPatternMaster& task : *tasks) {
        SCOPED_TRACE("task " + std::to_string(task.TaskId()));
        // The set drops repeated ids, so 1, 1, 2, 3, 4 counts as four words and fails. A mission
        // plays five tasks, and five different words are the fewest that can fill it without a
        // repeat.
        EXPECT_GE(std::set<int>(task.PatternIds().begin(), task.PatternIds().end()).size(), 5u) << "a mission never repeats a word";
        for (int id : task.PatternIds()) {
            const WorkOnomatopoeia1PatternMaster* word = IHasPatternIdMasterExtensionMethods::FindByPatternId(words->All(), id);
            // A pattern id that leads nowhere has to stop the test, as the word is used right
            // below.
            ASSERT_NE(word, nullptr) << "pattern " << id;
            // Counted in characters and not in bytes, since one card holds one character and a
            // kana takes several bytes in UTF-8.
            const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word->Onomatopoeia());
            EXPECT_GE(characters.size(), 2u) << word->Onomatopoeia();
            EXPECT_LE(characters.size(), longest) << word->Onomatopoeia() << ": no scale or colour for so many cards";
            // Length alone is not enough: a word made of one character repeated has the right
            // number of cards but no order that looks different.
            EXPECT_TRUE(SortPuzzleUtils::HasAnotherOrder(characters)) << word->Onomatopoeia() << " cannot be shuffled";
            EXPECT_FALSE(word->ShortVoiceFileName().empty()) << word->Onomatopoeia();
        }
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("onomatopoeia_sort_puzzle_1", tasks->All());
    // It was instantiated without a parent, so no other node takes it along and the test removes
    // it itself.
    Platform::DestroyImmediate(screen);
}

TEST_F(LanguagePuzzlesContent, EveryStripTaskHasStripsToSortFromFivePictures) {
    const TestSupport::ShippedWorkRow shipped("picture_drag_1_1");
    const auto tasks = WorkPictureDrag1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto pictures = WorkPictureDrag1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    ASSERT_FALSE(tasks->All().empty());
    // This check is given the tasks alone, so the pictures they point to are looked up one by one
    // below.
    EXPECT_NO_THROW(PictureDrag::PictureDrag1::PictureDrag1Controller::Validate(*tasks, "tasks"));
    for (const WorkPictureDrag1Master& task : *tasks) {
        SCOPED_TRACE("task " + std::to_string(task.TaskId()));
        EXPECT_GE(task.Column(), 2) << "one strip has no order";
        // Counts different pictures, not entries, for the same reason as with the sound words: a
        // picture listed twice does not help to fill five tasks.
        EXPECT_GE(std::set<int>(task.PatternIds().begin(), task.PatternIds().end()).size(), 5u) << "a mission never repeats a picture";
        for (int id : task.PatternIds()) {
            const WorkPictureDrag1PatternMaster* picture = IHasPatternIdMasterExtensionMethods::FindByPatternId(pictures->All(), id);
            // Stops here on an unknown id, before the picture's path is read.
            ASSERT_NE(picture, nullptr) << "pattern " << id;
            EXPECT_FALSE(picture->SpritePath().empty());
        }
    }
    // Run last, on the same rows that were checked above, to tie them to the missions of the work.
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("picture_drag_1", tasks->All());
}

}  // namespace
}  // namespace MyProject
