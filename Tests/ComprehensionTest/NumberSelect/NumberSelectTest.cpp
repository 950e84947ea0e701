/*
 * Tests the number select questions from the level rows up to the result dialog: the shipped data
 * and its load check, the drawing of questions, the level screens with a tapped answer, and the
 * result cells. A SetupData1 links these stages: it is drawn or created, shown by a controller,
 * stored with the tapped index in a result record, and read back for a review or a result cell.
 * Questions vary from draw to draw, so most expected values are computed from the drawn question
 * and the shipped rows and templates. Tests that need the question bundles build a Board before
 * anything else.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/Controller/NumberSelectControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultCell/NumberSelectResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultDialog/NumberSelectResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/NumberSelect/NumberSelectFinder.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"

namespace MyProject {
namespace {

using namespace NumberSelect;
using L = ComprehensionTestLevelChoiceCountMaster;
using R = ComprehensionTestAnswerResultType;

constexpr const char* kLevels = "Master/comprehension_test_number_select_level";
// FamilyLevels keeps a level only when its id starts with this prefix.
constexpr const char* kFamily = "number_select_";

using ShippedFiles::IsSpoken;
using ShippedFiles::ReadJson;

// The controller's fields at the template's root (its class: the template's name, or the screen several levels share).
nlohmann::json TemplateRoot(const std::string& templateName, const std::string& className = {}) {
    const nlohmann::json root = ReadJson(ShippedFiles::Resources() / "ComprehensionTest/Controller" / (templateName + ".template.json"));
    for (const auto& component : root.at("components"))
        if (component.value("type", "") == (className.empty() ? templateName : className)) return component;
    // No component has the class, so the result is a null json value. A caller's at("m_scales")
    // then throws, which fails the test instead of comparing with a default.
    return {};
}

// Collects pointers to the table's rows, not copies, so they hold only while those rows stay in
// place. rfind with position 0 can match only at the start of the id, which makes it a prefix
// test.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// Returns the first level in table order that uses the template, or nullptr when there is none.
// Callers have to check the result before they read the id from it.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster* level : FamilyLevels())
        if (level->TemplateName() == templateName) return level;
    return nullptr;
}

// The setting a hosted question runs in. The members are constructed first, then the constructor
// body starts the bundles with engine and owner; the tests use owner only after that. Every
// question made here holds the address of host, so the Board must outlive the questions and the
// screens that report to it.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review the setup asks for a new question. With a recorded result the creator has
    // to rebuild the question stored in that record.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::KAZU, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

// The title the row of the level of templateName gives (of that case).
NumberSelect::Title RowTitle(const std::string& templateName, std::string_view titleCase = {}) {
    // A missing level and a missing row both end in the same exception with the template's name,
    // so the row is read only after it was found.
    const ComprehensionTestMaster* level = LevelWithTemplate(templateName);
    const WorkRow* row = level ? WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()) : nullptr;
    if (!row) throw std::runtime_error("no level row for " + templateName);
    return NumberSelect::Title{row->Title(titleCase).text, row->Title(titleCase).voices};
}

// Gives -2 for a null result and for a record that carries no choice index. As no button has a
// negative index, this value cannot be mistaken for a tapped choice.
int ChoiceIndexOf(const ComprehensionTestResultPtr& result) {
    const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// --- rows
// -------------------------------------------------------------------------------------------------

TEST(NumberSelectTestRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceAndPictureOfAQuestionResolves) {
    Board board;
    std::shared_ptr<const LevelTable> levels;
    // This must be an ASSERT: after a throw levels would still be null, and the loop below reads
    // it.
    ASSERT_NO_THROW(levels = LoadLevels(kLevels));
    const auto catalogue = FamilyLevels();
    // With an empty family the loop would check nothing and the test would pass.
    ASSERT_FALSE(catalogue.empty());
    for (const ComprehensionTestMaster* level : catalogue) {
        SCOPED_TRACE(level->ComprehensionTestId());
        // Points into the table that levels owns, so it stays valid through the checks below.
        const L* row = nullptr;
        for (const L& r : levels->All())
            if (r.ComprehensionTestId() == level->ComprehensionTestId()) row = &r;
        ASSERT_NE(row, nullptr) << "a level of the family without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // A test asks no number twice.
        EXPECT_GE(std::set<int>(row->PatternIds().begin(), row->PatternIds().end()).size(), static_cast<size_t>(level->QuestionCount()));
        for (int number : row->PatternIds()) EXPECT_TRUE(IsSpoken(VoiceUtils::GetVoiceFileName(number))) << number;
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    // Every picture a question may name speaks its name.
    int countable = 0;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) {
        // Skips pictures not meant for number work and those whose name splits into five or more
        // characters. A name of four characters is still checked, one of five is not.
        if (!picture.IsUseWorkNumber() || Sorvel::StringExtensionMethods::SplitByOneCharacter(picture.Name()).size() >= 5) continue;
        ++countable;
        EXPECT_TRUE(IsSpoken(picture.VoiceFileName())) << picture.Name();
    }
    // Guards the loop above: if the filter let hardly any picture through, the voice checks would
    // pass without having tested much.
    EXPECT_GE(countable, 3);
}

// Each case pairs one broken row with the fault text that the exception must contain. The intact
// row n_0 is always put in front of it, so a message that names the first row instead of the
// broken one fails.
TEST(NumberSelectTestRows, TheLoadCheckRefusesALevelWhoseQuestionCouldNotBeShownNamingTableRowAndFault) {
    struct Case {
        const char* what;
        L row;
        std::string fault;
    };
    const Case cases[] = {
        {"no choice", L("n_1", 0, {"1", "2"}), "no choice"},
        {"no numbers", L("n_1", 3, {}), "no numbers"},
        {"a number no group holds", L("n_1", 3, {"8", "9", "10"}), "number \"10\" is not from 1 to 9"},
        {"an empty group", L("n_1", 3, {"0", "1"}), "number \"0\" is not from 1 to 9"},
        {"a string that is no number", L("n_1", 3, {"1", "x"}), "number \"x\" is not from 1 to 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The second argument is the table name that the message must begin with. Together
            // with the id of the broken row this gives the expected start "levels row n_1: ".
            Validate(LevelTable(std::vector<L>{L("n_0", 2, {"1", "3"}), c.row}), "levels");
            // Reached only when Validate returns normally. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("levels row n_1: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L("n_0", 2, {"1", "3"})}), "levels")) << "the unbroken fixture passes";
    // The asked number alone is a question too.
    for (const L& alone : {L("n_1", 1, {"1", "2"}), L("n_1", 3, {"1", "2", "7"}), L("n_1", 3, {"4", "4"})}) {
        // Three ways to end up with a single button: a choice count of 1, an asked 7 with no
        // number within 2 of it, and a list whose two entries are the same number.
        EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{alone}), "levels")) << alone.PatternIds().size();
    }
}

// --- question picker
// --------------------------------------------------------------------------------------

TEST(NumberSelectTestCreator, ChoicesLieNearTheAskedNumberAndEachLabelOffByOneSaveTheRightOne) {
    Board board;
    struct Case {
        const char* what;
        L level;
    };
    const Case cases[] = {
        {"1 to 9, four choices", L("n", 4, {"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {"1 to 9, three choices", L("n", 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {"gaps: a label may have no neighbour", L("n", 3, {"1", "3", "5", "7", "9"})},
        // 7 has no number within 2 of it: the asked number alone.
        {"a number alone", L("n", 3, {"1", "2", "7"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int>& numbers = c.level.PatternIds();
        std::set<int> asked, places;
        bool sawZero = false;
        // The checks inside the loop must hold for each draw, while asked, places and sawZero
        // gather over all 80 draws and are judged after it. If nine numbers are equally likely, a
        // given one stays undrawn with a chance of (8/9)^80, about 0.00008, so fewer draws would
        // make the later checks fail by chance more often.
        for (int k = 0; k < 80; ++k) {
            SCOPED_TRACE(k);
            const SetupData1 q = DrawQuestion(c.level);
            asked.insert(q.m_correctNumber);
            places.insert(q.m_correctIndex);
            // at() also checks the range, so a correct index outside the choices throws here
            // instead of reading past the end.
            ASSERT_EQ(q.m_choiceNumbers.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctNumber);
            int near = 0;
            // Counts the listed numbers within 2 of the asked one, itself included. In the list 1
            // to 9 an asked 1 has 1, 2 and 3 near it, so a level with four choices shows min(4, 3)
            // = 3 buttons. An asked 5 has 3 to 7 near it, five numbers, and shows min(4, 5) = 4.
            for (int n : numbers) near += std::abs(n - q.m_correctNumber) <= 2 ? 1 : 0;
            EXPECT_EQ(static_cast<int>(q.m_choiceNumbers.size()), std::min(c.level.ChoiceCount(), near)) << "as many choices as the near numbers allow";
            EXPECT_EQ(std::set<int>(q.m_choiceNumbers.begin(), q.m_choiceNumbers.end()).size(), q.m_choiceNumbers.size()) << "no number twice";
            // Both lists are read by the choice's index further down, so their sizes have to be
            // confirmed first.
            ASSERT_EQ(q.m_pairNumbers.size(), q.m_choiceNumbers.size());
            ASSERT_EQ(q.m_commonLayoutMasters.size(), q.m_choiceNumbers.size());
            EXPECT_EQ(static_cast<int>(q.m_commonSpriteMasters.size()), c.level.ChoiceCount()) << "ChoiceCount pictures, also with fewer choices";
            std::set<std::string> groups;
            // Directory and name together identify a picture, so two pictures with the same name
            // in different directories count as two.
            for (const auto* picture : q.m_commonSpriteMasters) groups.insert(picture->SpriteDirectoryName() + "/" + picture->Name());
            EXPECT_EQ(groups.size(), q.m_commonSpriteMasters.size());
            for (size_t i = 0; i < q.m_choiceNumbers.size(); ++i) {
                const int choice = q.m_choiceNumbers[i];
                EXPECT_LE(std::abs(choice - q.m_correctNumber), 2);
                EXPECT_NE(std::find(numbers.begin(), numbers.end(), choice), numbers.end());
                const CommonLayoutMaster* layout = q.m_commonLayoutMasters[i];
                ASSERT_NE(layout, nullptr);
                EXPECT_EQ(layout->Number(), choice) << "layout i places choice i pictures";
                // A grid of at most 3 by 3 has room for 9 pictures, the largest number the load
                // check accepts.
                EXPECT_LE(layout->Column(), 3);
                EXPECT_LE(layout->Row(), 3);
                const int pair = q.m_pairNumbers[i];
                if (static_cast<int>(i) == q.m_correctIndex) {
                    EXPECT_EQ(pair, choice) << "the right button's label is its size";
                } else if (pair == 0) {
                    sawZero = true;
                    // In the list 1, 3, 5, 7, 9 a wrong group of 3 has neither 2 nor 4 to use as
                    // its label, so its label is 0.
                    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(), [&](int n) { return std::abs(n - choice) == 1; }), 0)
                        << "0 only when the list holds neither neighbour of " << choice;
                } else {
                    // In the list 1 to 9 a wrong group of 5 is labelled 4 or 6. The label is one
                    // off the size of its own group, not one off the asked number.
                    EXPECT_EQ(std::abs(pair - choice), 1) << "a wrong label is one off its group";
                    EXPECT_NE(std::find(numbers.begin(), numbers.end(), pair), numbers.end());
                }
            }
        }
        EXPECT_EQ(asked.size(), std::set<int>(numbers.begin(), numbers.end()).size()) << "every number is asked";
        // In the list 1, 2, 7 an asked 7 stands alone at index 0, so there a second place can come
        // only from asking 1 or 2.
        EXPECT_GE(places.size(), 2u) << "the right answer moves";
        // A label of 0 must turn up in the gaps case and in no other. In the list 1, 2, 7 the only
        // wrong choices are 1 and 2, and each is the other's neighbour. The expectation is tied to
        // the text of the case, so renaming it changes what is checked here.
        EXPECT_EQ(sawZero, std::string(c.what).rfind("gaps", 0) == 0);
    }
}

// Runs one whole test through a single creator, then hands the first question back as a review.
// The review is made after the later tasks, so the creator has drawn other questions in between
// and must take the content from the record.
TEST(NumberSelectTestCreator, ATestAsksNoNumberTwiceAndAReviewRebuildsTheVeryQuestion) {
    Board board;
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberSelectController1");
    ASSERT_NE(level, nullptr);
    Platform::Node* node = Platform::Node::Create("Creator");
    // The same component serves every task, because the rule that no number is asked twice spans
    // the separate calls to Create.
    auto* creator = node->AddComponent<SetupDataCreator1>();
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    std::set<int> asked;
    SetupData1 first = creator->Create(board.Question(level->ComprehensionTestId(), 1));
    asked.insert(first.m_correctNumber);
    // Task 1 is already in the set. insert reports false for a number that is there already, so a
    // repeat in any later task fails.
    for (int task = 2; task <= level->QuestionCount(); ++task)
        EXPECT_TRUE(asked.insert(creator->Create(board.Question(level->ComprehensionTestId(), task)).m_correctNumber).second) << "asked twice in one test";
    const ComprehensionTestWorkPatternStatus status(level->ComprehensionTestId(), WorkType::KAZU, 1, false);
    // The record carries the whole question as its data. It is stored as a wrong answer with index
    // 0, and neither of these may change the rebuilt question.
    const auto review = ChoiceIndexResultDataCreator::Create(status, false, first, 0);
    const SetupData1 again = creator->Create(board.Question(level->ComprehensionTestId(), 1, review));
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    EXPECT_EQ(again.m_choiceNumbers, first.m_choiceNumbers);
    EXPECT_EQ(again.m_pairNumbers, first.m_pairNumbers);
    // These vectors hold pointers to master rows, so equality here and in the next line means the
    // very same rows in the same order, not just similar ones.
    EXPECT_EQ(again.m_commonSpriteMasters, first.m_commonSpriteMasters);
    EXPECT_EQ(again.m_commonLayoutMasters, first.m_commonLayoutMasters);
    // A record of another type is refused, not taken for a new question.
    const auto other = ChoiceIndexResultDataCreator::Create(status, true, std::string("x"), 0);
    EXPECT_THROW(creator->Create(board.Question(level->ComprehensionTestId(), 1, other)), std::exception);
    // A level without a row cannot be made.
    EXPECT_THROW(creator->Create(board.Question("number_select_none", 1)), Platform::InvalidOperationException);
    Platform::DestroyImmediate(node);
}

// --- level screen
// -----------------------------------------------------------------------------------------

TEST(NumberSelectTestLevels, TheGroupHoldsTheAskedNumberOfPicturesAndOnlyItsNumberIsRight) {
    // The right and the wrong tap each get a new Board and a new question, because the host
    // collects the answers and the test expects exactly one.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Board board;
        const ComprehensionTestMaster* level = LevelWithTemplate("NumberSelectController1");
        ASSERT_NE(level, nullptr);
        ComprehensionTestSupport::HostedQuestion placed(board.engine, board.owner->GetComponent<Platform::Component>(), board.Question(level->ComprehensionTestId(), 1),
                                                        100'000);
        Platform::Node* root = placed.root;
        ASSERT_NE(root, nullptr);
        auto* controller = root->GetComponent<NumberSelectController1>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(placed.forced.has_value());
        const auto forced = *placed.forced;
        // Refers to the question inside the controller, so it may be read only until root is
        // destroyed at the end of the loop.
        const SetupData1& asked = *controller->Question();

        ASSERT_EQ(static_cast<int>(controller->Pictures().size()), asked.m_correctNumber);
        for (auto* copy : controller->Pictures()) EXPECT_NE(copy->sprite(), nullptr);
        const auto buttons = root->GetComponentsInChildren<ChoiceButtonComponent>(false);
        ASSERT_EQ(buttons.size(), asked.m_choiceNumbers.size());
        // Multisets ignore the order of the buttons but keep duplicates, so a label shown twice is
        // noticed.
        std::multiset<std::string> labels, choices;
        for (auto* button : buttons) labels.insert(std::string(button->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text()));
        for (int n : asked.m_choiceNumbers) choices.insert(std::to_string(n));
        EXPECT_EQ(labels, choices) << "one button per choice, showing it";
        // m_scales has one entry per row count, starting at one row. A layout with 2 rows reads
        // the entry at index 1.
        const float scale = TemplateRoot("NumberSelectController1")
                                .at("m_scales")
                                .at(static_cast<size_t>(asked.m_commonLayoutMasters[static_cast<size_t>(asked.m_correctIndex)]->Row() - 1));
        EXPECT_FLOAT_EQ(root->Find("Group")->LocalScale().x, scale) << "scaled by the shown layout's rows";

        const std::string name = asked.m_commonSpriteMasters[0]->Name();
        const NumberSelect::Title title = RowTitle("NumberSelectController1");
        std::string text = title.m_text;
        // The replacement below overwrites the first 6 characters, the length of "{name}", so the
        // token must stand at the very start of the title.
        ASSERT_EQ(text.rfind("{name}", 0), 0u) << text;
        EXPECT_EQ(board.host.titleText, text.replace(0, 6, name));
        // Both sizes are confirmed before the voices at index 0 and 1 are read. Only the second
        // voice is taken from the row unchanged.
        ASSERT_EQ(title.m_voices.size(), 2u);
        ASSERT_EQ(board.host.titleVoices.size(), 2u);
        EXPECT_EQ(board.host.titleVoices[0], asked.m_commonSpriteMasters[0]->VoiceFileName()) << "the picture's name speaks first";
        EXPECT_EQ(board.host.titleVoices[1], title.m_voices[1]);
        EXPECT_EQ(ChoiceIndexOf(forced.ForceCorrectData()), asked.m_correctIndex);

        Platform::Node* target = NumberSelectFinders::NumberChoice(root, right);
        Platform::Node* other = NumberSelectFinders::NumberChoice(root, !right);
        // The wrong button exists only when the question has at least two choices.
        ASSERT_TRUE(target && other);
        target->GetComponent<ButtonEvent>()->Click();
        // Taps are blocked from the click on. The second click below falls into that time and must
        // not produce an answer of its own.
        EXPECT_TRUE(TapBlocker::IsBlock());
        other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        // Runs on after the first answer so that a second one would have time to arrive. Without
        // these steps the count of one would prove little.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
        EXPECT_FALSE(TapBlocker::IsBlock());
        EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
        const int index = ChoiceIndexOf(board.host.answers[0].second);
        // Stops at the -2 that ChoiceIndexOf gives for a foreign record, before the cast to size_t
        // would turn it into a huge index.
        ASSERT_GE(index, 0);
        EXPECT_EQ(asked.m_choiceNumbers.at(static_cast<size_t>(index)) == asked.m_correctNumber, right) << "the tapped index is reported";
        Platform::DestroyImmediate(root);
    }
}

// Runs the same steps on both group levels, each with a right and a wrong tap. Where the levels
// differ, the expectation follows the labelled flag from the row: the labels on the buttons, the
// choice of title, and what makes a group the right one.
TEST(NumberSelectTestLevels, EachGroupButtonHoldsItsChoiceAndTheTitleOrLabelsPointAtTheRightOne) {
    for (const char* templateName : {"NumberSelectController2", "NumberSelectController5"}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(templateName) + (right ? " right" : " wrong"));
            Board board;
            const ComprehensionTestMaster* level = LevelWithTemplate(templateName);
            ASSERT_NE(level, nullptr);
            ComprehensionTestSupport::HostedQuestion placed(board.engine, board.owner->GetComponent<Platform::Component>(),
                                                            board.Question(level->ComprehensionTestId(), 1), 100'000);
            Platform::Node* root = placed.root;
            ASSERT_NE(root, nullptr);
            auto* controller = root->GetComponent<GroupChoiceController>();
            ASSERT_NE(controller, nullptr);
            ASSERT_TRUE(placed.forced.has_value());
            // Asked gives a pointer, so it is checked before the next line binds a reference to
            // what it points at.
            ASSERT_NE(controller->Asked<SetupData1>(), nullptr);
            const SetupData1& asked = *controller->Asked<SetupData1>();
            // Both levels run the one group screen; the row says whether the groups carry labels.
            const bool labelled = WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId())->Bool("pair_labels");
            EXPECT_EQ(controller->Labelled(), labelled);
            ASSERT_EQ(controller->Buttons().size(), asked.m_choiceNumbers.size());
            int largest = 0;
            // One scale serves all buttons and follows the largest layout. With layouts of size 1,
            // 2 and 3 every button uses the entry at index 2, so the pictures of a small group are
            // not drawn bigger than those of a large one.
            for (const auto* layout : asked.m_commonLayoutMasters) largest = std::max(largest, layout->MaxSize());
            const float scale = TemplateRoot(templateName, "GroupChoiceController").at("m_scales").at(static_cast<size_t>(largest - 1));
            for (size_t i = 0; i < asked.m_choiceNumbers.size(); ++i) {
                auto* button = controller->Buttons()[i];
                EXPECT_EQ(static_cast<int>(button->SpriteRenderers().size()), asked.m_choiceNumbers[i]) << "button i shows choice i things";
                for (auto* picture : button->SpriteRenderers()) EXPECT_NE(picture->sprite(), nullptr);
                EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, scale) << "scaled by the largest layout of all choices";
                if (labelled) {
                    EXPECT_EQ(std::string(button->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text()), std::to_string(asked.m_pairNumbers[i]));
                }
            }
            // A labelled level has one title. The other level picks its title by the number of
            // choices: "two" for exactly two buttons, "many" for every other count.
            const NumberSelect::Title title = labelled ? RowTitle(templateName) : RowTitle(templateName, asked.m_choiceNumbers.size() == 2 ? "two" : "many");
            std::string text = title.m_text;
            // The token has 8 characters. For an asked 4 it becomes the digit 4 wrapped in the
            // emphasis style, and a title without the token stays as it is.
            if (const size_t at = text.find("{number}"); at != std::string::npos)
                text.replace(at, 8, "<style=em>" + std::to_string(asked.m_correctNumber) + "</style>");
            EXPECT_EQ(board.host.titleText, text);
            std::vector<std::string> voices;
            // The voices keep the order of the row. Only an entry that is exactly the number token
            // is swapped for the voice file of the asked number.
            for (const std::string& v : title.m_voices) voices.push_back(v == "{number}" ? VoiceUtils::GetVoiceFileName(asked.m_correctNumber) : v);
            EXPECT_EQ(board.host.titleVoices, voices);

            // In the labelled level the finder compares each label with the size of its own group.
            // That is true only at m_correctIndex, as the other labels are one off or 0.
            Platform::Node* target = NumberSelectFinders::GroupChoice(root, right);
            ASSERT_NE(target, nullptr);
            target->GetComponent<ButtonEvent>()->Click();
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            board.engine.Step(120);
            EXPECT_FALSE(TapBlocker::IsBlock());
            EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
            EXPECT_EQ(ChoiceIndexOf(board.host.answers[0].second) == asked.m_correctIndex, right);
            Platform::DestroyImmediate(root);
        }
    }
}

// --- result cell and dialog
// -------------------------------------------------------------------------------

TEST(NumberSelectTestResultCells, TheCellCountsTheAskedGroupWithTheTappedNumberAndItsDialogEveryGroupWithItsTrueSize) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const L level("number_select_1", 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // One question is drawn and shared by all cells. The lambdas below capture it by reference, so
    // their expected numbers belong to the same question that goes into the record.
    const SetupData1 question = DrawQuestion(level);
    const ComprehensionTestWorkPatternStatus status("number_select_1", WorkType::KAZU, 2, false);
    struct Case {
        const char* cell;
        // How many pictures and the number under them, for the tapped index c.
        std::function<std::pair<int, int>(size_t c)> shown;
    };
    const Case cases[] = {
        {"NumberSelectResultCell1",
         [&](size_t c) {
             // The asked group with the tapped number under it. With choices 3, 4, 5, an asked 4
             // and a tap on index 2 this is 4 pictures over a 5.
             return std::pair<int, int>{question.m_correctNumber, question.m_choiceNumbers[c]};
         }},
        {"NumberSelectResultCell2",
         [&](size_t c) {
             // The other way round: the tapped group with the asked number under it. The same tap
             // gives 5 pictures over a 4.
             return std::pair<int, int>{question.m_choiceNumbers[c], question.m_correctNumber};
         }},
        {"NumberSelectResultCell5",
         [&](size_t c) {
             // The tapped group over the label it carried. A right tap shows its size, while a
             // wrong tap shows the label that is one off, or 0.
             return std::pair<int, int>{question.m_choiceNumbers[c], question.m_pairNumbers[c]};
         }},
    };
    for (const Case& k : cases) {
        // Every button is tried as the tapped one, so the right answer and all wrong ones of the
        // question pass through each cell.
        for (int chosen = 0; chosen < static_cast<int>(question.m_choiceNumbers.size()); ++chosen) {
            SCOPED_TRACE(std::string(k.cell) + " tapped " + std::to_string(chosen));
            const auto [count, number] = k.shown(static_cast<size_t>(chosen));
            Platform::Node* cell = screen.Cell<ResultCell>(
                k.cell, ChoiceIndexResultDataCreator::Create(status, chosen == question.m_correctIndex, question, chosen));
            ASSERT_NE(cell, nullptr);
            std::vector<Platform::UI::Image*> copies;
            // If the component is missing, copies stays empty. The count check below then fails,
            // because every group holds at least one picture.
            if (auto* shown = cell->GetComponent<ResultCell>()) copies = shown->Pictures();
            EXPECT_EQ(static_cast<int>(copies.size()), count);
            for (auto* copy : copies) EXPECT_NE(copy->sprite(), nullptr);
            EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), std::to_string(number));
            screen.screen.Step(10);
            screen.screen.Tap(cell->Find("Button"));
            screen.screen.Settle();
            Platform::Node* parent = screen.screen.dialogParent->GetNode();
            // Exactly one child also means that no dialog of an earlier pass is left over, so
            // child 0 is the one this tap opened.
            ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            // The loop below reads both lists by the choice's index, so a dialog with too few
            // groups has to stop the test here.
            ASSERT_EQ(dialog->NameTexts().size(), question.m_choiceNumbers.size());
            ASSERT_EQ(dialog->GroupPictures().size(), question.m_choiceNumbers.size());
            for (size_t i = 0; i < question.m_choiceNumbers.size(); ++i) {
                EXPECT_EQ(dialog->NameTexts()[i]->text(), std::to_string(question.m_choiceNumbers[i])) << "the true size, not a label";
                EXPECT_EQ(static_cast<int>(dialog->GroupPictures()[i].size()), question.m_choiceNumbers[i]);
                for (auto* picture : dialog->GroupPictures()[i]) EXPECT_NE(picture->sprite(), nullptr);
            }
            // The dialog hangs below the shared parent, not below the cell, so it is removed
            // separately. Left in place, it would break the single child check of the next pass.
            Platform::DestroyImmediate(parent->GetChild(0));
            Platform::DestroyImmediate(cell);
        }
    }
    // A result of another record type fails with the cast error.
    EXPECT_ANY_THROW(screen.Cell<ResultCell>("NumberSelectResultCell1", ChoiceIndexResultDataCreator::Create(status, true, std::string("x"), 0)));
}

}  // namespace
}  // namespace MyProject
