// The shipped rows of the word chain and word finding works: every row passes its work's load check
// (against the template's own limits), every task draws from at least five rows so no mission repeats
// one, the chains end in no ん and have no order but their own, the fill-in's wrong cards fit neither
// neighbour, the hidden describing words end in い, and every work has ten missions of five tasks.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Master/Generated/Scripts/Runtime/WorkShiritoriMaster.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/ShiritoriController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Master/Generated/Scripts/Runtime/WorkSentenceShiritori1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/Common/ShiritoriChain.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/SentenceShiritori1/SentenceShiritori1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Master/Generated/Scripts/Runtime/WorkSentenceVerbFind1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Scripts/SentenceVerbFind1/SentenceVerbFind1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/VerbSortPuzzle/Scripts/VerbSortPuzzle1/VerbSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using Words = std::vector<std::string>;

// Gives the tests the shipped resources, an engine and, where asked for, a screen built from its
// template. Members are destroyed in reverse order, so the engine and the resources outlast the
// template library, and TearDown removes the screen before any of them goes.
class WordChainContent : public ::testing::Test {
protected:
    // Builds the screen at the given template path and returns the controller on its root. Call it
    // once in a test: the library and the screen are kept in single members, and TearDown destroys
    // the screen held last.
    template <class Controller>
    Controller* Screen(const char* path) {
        m_library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
        m_screen = Platform::Instantiate(*m_library->GetTemplate(path), nullptr);
        return m_screen->GetComponent<Controller>();
    }
    void TearDown() override {
        // Stays null in tests that only read rows. TearDown also runs after a failed ASSERT, so
        // the screen is removed then too.
        if (m_screen) Platform::DestroyImmediate(m_screen);
    }
    // Counts different ids, not entries: 1, 2, 3, 4, 4 gives four and fails. The ASSERT on an
    // empty table leaves this helper only, and the calling test goes on.
    static void ExpectFiveToDrawFrom(const MasterTableObject<WorkTaskPatternMaster>& tasks) {
        ASSERT_FALSE(tasks.All().empty());
        for (const WorkTaskPatternMaster& task : tasks)
            EXPECT_GE(std::set<int>(task.PatternIds().begin(), task.PatternIds().end()).size(), 5u) << "task " << task.TaskId() << ": a mission repeats a row";
    }
    // Looks for the final ん in both scripts, because words reach it as they are shown. An empty
    // word counts as ending the game too, and testing that first keeps back() off an empty list.
    static bool EndsTheGame(const std::string& word) {
        const Words characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
        return characters.empty() || characters.back() == "ん" || characters.back() == "ン";
    }

    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    std::shared_ptr<Platform::TemplateLibrary> m_library;
    Platform::Node* m_screen = nullptr;
};

TEST_F(WordChainContent, EveryPictureChainHasNoOrderButItsOwnAndNoNameThatEndsTheGame) {
    const TestSupport::ShippedWorkRow shipped("sentence_shiritori_1_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto chains = WorkSentenceShiritori1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(SentenceShiritori::SentenceShiritori1::SentenceShiritori1Controller::Validate(*tasks, "tasks", *chains, "patterns"));
    ExpectFiveToDrawFrom(*tasks);
    for (const WorkSentenceShiritori1PatternMaster& chain : *chains) {
        SCOPED_TRACE("pattern " + std::to_string(chain.PatternId()));
        Words shown;
        for (const std::string& name : chain.Names()) {
            const CommonSpriteMaster* picture = CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterTable::DistinctAll(), name);
            // Stops the test before a missing picture is read below.
            ASSERT_NE(picture, nullptr) << name;
            // The chain is judged on the name in the script the row displays, not on the name
            // stored in the row.
            shown.push_back(picture->GetName(chain.IsKatakana()));
            EXPECT_FALSE(EndsTheGame(shown.back())) << shown.back();
        }
        // The row starts shuffled; a second order that chains could be the one it starts in.
        std::vector<int> order(shown.size());
        // next_permutation goes through all orders only when it starts from the ascending one.
        // Three pictures give 6 orders, four give 24.
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        int chaining = 0;
        do {
            Words laid;
            // Indexes are permuted, not words, so two pictures with the same name count as
            // separate orders, and a chain holding both would be counted twice.
            for (int i : order) laid.push_back(shown[static_cast<size_t>(i)]);
            chaining += ShiritoriChain::IsChain(laid) ? 1 : 0;
        } while (std::next_permutation(order.begin(), order.end()));
        // Zero means the pictures do not chain at all, and two or more mean that the player could
        // lay a different valid row.
        EXPECT_EQ(chaining, 1) << testing::PrintToString(shown);
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sentence_shiritori_1", tasks->All());
}

TEST_F(WordChainContent, EveryFillInTaskChainsAndItsWrongCardsFitNeitherNeighbour) {
    const TestSupport::ShippedWorkRow shipped("shiritori_1");
    const auto tasks = WorkShiritoriMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    EXPECT_NO_THROW(Shiritori::ShiritoriController::Validate(*tasks, "tasks"));
    std::set<int> emptyPlaces;
    for (const WorkShiritoriMaster& task : *tasks) {
        SCOPED_TRACE("task " + std::to_string(task.TaskId()));
        // Converts a name to katakana when the task is shown that way, so the links are tested on
        // the text the player reads.
        auto shown = [&](const std::string& name) { return task.IsKatakana() ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(name) : name; };
        for (const std::string& name : task.Names()) EXPECT_FALSE(EndsTheGame(shown(name))) << name;
        const size_t empty = static_cast<size_t>(task.EmptyIndex());
        emptyPlaces.insert(task.EmptyIndex());
        for (const std::string& wrong : task.IncorrectNames()) {
            // Both sides are names as stored, so no conversion is needed before comparing them.
            EXPECT_EQ(std::count(task.Names().begin(), task.Names().end(), wrong), 0) << wrong;
            // The first place has no left neighbour, and the last has no right one. For a gap at 0
            // only the right side is tested, at 2 only the left, and at 1 both. The two conditions
            // also keep the index within the three names.
            if (empty > 0) {
                EXPECT_FALSE(ShiritoriChain::Links(shown(task.Names()[empty - 1]), shown(wrong))) << wrong;
            }
            if (empty < 2) {
                EXPECT_FALSE(ShiritoriChain::Links(shown(wrong), shown(task.Names()[empty + 1]))) << wrong;
            }
        }
    }
    // Each of the three places must be the gap in some task, and no other index may occur.
    EXPECT_EQ(emptyPlaces, (std::set<int>{0, 1, 2}));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("shiritori", tasks->All());
}

TEST_F(WordChainContent, EveryHiddenWordFitsTheGridAndADescribingWordEndsInI) {
    const TestSupport::ShippedWorkRow shipped("sentence_verb_find_1_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto words = WorkSentenceVerbFind1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    // The screen is needed for its limit: the number of entries in m_scales comes from the shipped
    // template, so rows and template are checked against each other.
    auto* controller = Screen<SentenceVerbFind1::SentenceVerbFind1::SentenceVerbFind1Controller>("Work/SentenceVerbFind1");
    ASSERT_NE(controller, nullptr);
    EXPECT_NO_THROW(SentenceVerbFind1::SentenceVerbFind1::SentenceVerbFind1Controller::Validate(*tasks, "tasks", *words, "patterns", controller->m_scales.size()));
    ExpectFiveToDrawFrom(*tasks);
    std::set<WordType> types;
    for (const WorkSentenceVerbFind1PatternMaster& word : *words) {
        SCOPED_TRACE(word.Verb());
        types.insert(word.WordType());
        const Words characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word.Verb());
        EXPECT_GE(characters.size(), 2u);
        // The ending rule holds for adjectives alone; a verb may end in another kana.
        if (word.WordType() == WordType::ADJECTIVE) {
            EXPECT_EQ(characters.back(), "い");
        }
        EXPECT_FALSE(word.VoiceFileName().empty());
    }
    // Both types must occur among the words, and a word of a third type fails as well.
    EXPECT_EQ(types, (std::set<WordType>{WordType::VERB, WordType::ADJECTIVE}));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sentence_verb_find_1", tasks->All());
}

TEST_F(WordChainContent, EveryVerbTaskDrawsFiveVerbsTheCardRowTakes) {
    const TestSupport::ShippedWorkRow shipped("verb_sort_puzzle_1_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    auto* controller = Screen<VerbSortPuzzle::VerbSortPuzzle1::VerbSortPuzzle1Controller>("Work/VerbSortPuzzle1");
    ASSERT_NE(controller, nullptr);
    // The limit here is the number of colour types set on the template. No table of patterns is
    // loaded, unlike in the picture chain and hidden word tests.
    EXPECT_NO_THROW(VerbSortPuzzle::VerbSortPuzzle1::VerbSortPuzzle1Controller::Validate(*tasks, "tasks", controller->m_colorTypes.size()));
    ExpectFiveToDrawFrom(*tasks);
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("verb_sort_puzzle_1", tasks->All());
}

}  // namespace
}  // namespace MyProject
