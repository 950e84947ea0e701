/*
 * Follows the rock-paper-scissors family from its shipped rows through the question creators and
 * level screens to the result cells and dialogs. Question attaches a level's row to the setup
 * data, which both the creators and the screens need. The resulting SetupData1 record, with its
 * choices and right index, is then what the screen, the finders, the reported answer and the cells
 * are compared with. Hands are compared by pointer, so the hand table has to give the same objects
 * on repeated loads. HeldVoiceBoard keeps a voice playing until the test ends it, which shows that
 * an answer waits for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Layout/UIFlip.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/Controller/JankenSelectControllers.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/ResultCell/JankenSelectResultCells.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/ResultDialog/JankenSelectResultDialog2.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/JankenSelect/JankenSelectFinder.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject {
namespace {

using namespace JankenSelect;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;

constexpr const char* kLevels = "Master/comprehension_test_janken_select_level";
constexpr const char* kHands = "Master/janken_type";
// Level ids are this prefix plus a number; FamilyLevels uses it to pick the family out of the
// catalogue.
constexpr const char* kFamily = "janken_select_";

// Matches the prefix at position 0 and returns pointers to the catalogue's own entries, in
// catalogue order.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// The root component's fields of a level's question template, whatever screen class it carries.
nlohmann::json ScreenFields(const std::string& templateName) {
    // Reads the template's JSON and builds no node, so a test can also see that a field is absent.
    // at() throws if the template has no component.
    const nlohmann::json root =
        ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (templateName + ".template.json"));
    return root.at("components").at(0);
}

// Callers test the result for null, which stands for a level without a row.
const WorkRow* LevelRowOf(const std::string& levelId) { return WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId); }

// A question of the level, handed the level's row as the host hands it.
ComprehensionTestWorkPatternSetupData Question(IComprehensionTestWorkScene& host, const std::string& levelId, int task, bool isLeftHanded = false,
                                                ComprehensionTestResultPtr review = nullptr) {
    // The setup data receives a raw pointer to these tables, so they must outlive it. Being
    // static, the map keeps one set per level until the program ends, and later questions of the
    // same level reuse it.
    static std::map<std::string, std::unique_ptr<WorkRowTables>> held;
    ComprehensionTestWorkPatternSetupData data(ComprehensionTestWorkPatternStatus(levelId, WorkType::CHIE, task, isLeftHanded), &host, std::move(review));
    // A level without a row still yields setup data, just with no row set. The creators' refusal
    // of janken_select_9 is tested that way.
    if (const WorkRow* row = LevelRowOf(levelId)) {
        std::unique_ptr<WorkRowTables>& tables = held[levelId];
        if (!tables) tables = std::make_unique<WorkRowTables>(*row);
        data.SetRow(row, tables.get());
    }
    return data;
}

// Builds the creator from a one-component template, so it is found by its registered type name as
// in a shipped template. The name goes into the JSON as it is and must belong to Creator, or
// GetComponent finds nothing of that class.
template <class Creator>
Creator* MakeCreator(const std::string& type) {
    const std::string json = R"({"name": "Creator", "components": [{"type": ")" + type + R"("}]})";
    return Platform::Instantiate(*Platform::Template::Parse(json, type))->GetComponent<Creator>();
}

// The tests compare this pointer with the hands inside records and controllers, so it has to come
// from the loaded table and not from a copy. Null if the table lacks the hand.
const JankenTypeMaster* HandOf(JankenType type) {
    for (const JankenTypeMaster* hand : LoadHands(kHands))
        if (hand->GetJankenType() == type) return hand;
    return nullptr;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(JankenSelectRows, TheShippedRowsPassTheLoadChecksAndEveryTitleAndHandIsSpoken) {
    HeldVoiceBoard::Board board;
    std::shared_ptr<const LevelTable> levels;
    ASSERT_NO_THROW(levels = LoadLevels(kLevels));
    ASSERT_NO_THROW(LoadHands(kHands));
    const auto family = FamilyLevels();
    // Pins the size of the family. It keeps the loop below from passing on an empty list, and it
    // has to be changed when a level is added.
    ASSERT_EQ(family.size(), 5u);
    std::vector<std::string> ids;
    for (const ComprehensionTestMaster* level : family) {
        SCOPED_TRACE(level->ComprehensionTestId());
        ids.push_back(level->ComprehensionTestId());
        // The catalogue and the level table are separate, so a level could be listed in one and
        // lack its row in the other.
        EXPECT_NE(IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels->All()),
                                                                                     level->ComprehensionTestId()),
                  nullptr)
            << "a level without its level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        EXPECT_FALSE(ScreenFields(level->TemplateName()).contains("m_title")) << "the title is the row's";
        const WorkRow* row = LevelRowOf(level->ComprehensionTestId());
        ASSERT_NE(row, nullptr) << "every level is a row";
        EXPECT_FALSE(row->Title().text.empty());
        const std::vector<std::string>& voices = row->Title().voices;
        EXPECT_FALSE(voices.empty());
        for (const std::string& voice : voices) {
            // "{word}" is no recording but a placeholder that a question replaces with a hand's
            // voice. Those voices are checked on their own after this loop.
            EXPECT_TRUE(voice == "{word}" || IsSpoken(voice)) << voice;
        }
    }
    for (const JankenTypeMaster* hand : LoadHands(kHands)) EXPECT_TRUE(IsSpoken(hand->VoiceFileName())) << hand->Name();
    ChoiceLevelTesting::ExpectOneFolderHolds(ids);
}

// Plants one fault at a time in otherwise good tables and checks that the refusal tells where it
// lies and what it is.
TEST(JankenSelectRows, TheLoadChecksRefuseABrokenRowNamingItsTableRowAndFault) {
    HeldVoiceBoard::Board board;
    using H = JankenTypeMaster;
    using T = JankenType;
    // A real level id, so that the catalogue lookup succeeds and the planted fault is the one
    // reported.
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    // The third argument is the hand this one beats and the fourth the hand it loses to: rock
    // beats scissors, scissors beat paper, paper beats rock.
    const H gu(T::GU, "ぐー", T::CHOKI, T::PA, "janken/001_janken.ogg");
    const H choki(T::CHOKI, "ちょき", T::PA, T::GU, "janken/002_janken.ogg");
    const H pa(T::PA, "ぱー", T::GU, T::CHOKI, "janken/003_janken.ogg");
    // table is how the message must begin, and fault a text it must contain.
    struct Case {
        const char* what;
        std::vector<ComprehensionTestLevelChoiceCountMaster> levels;
        std::vector<H> hands;
        std::string table, fault;
    };
    const std::vector<ComprehensionTestLevelChoiceCountMaster> good{{level, 3, {}}};
    // A fault in one hand is reported by its row, counted from 1: scissors stand second, so their
    // missing voice is "hands row 2". Faults that concern the hands together name just the table.
    // In the last case rock claims to beat paper, but paper's row says it loses to scissors.
    const Case cases[] = {
        {"a level the catalogue lacks", {{"janken_select_9", 3, {}}}, {gu, choki, pa}, "levels row janken_select_9: ", "no catalogue row"},
        {"no choice", {{level, 0, {}}}, {gu, choki, pa}, "levels row " + level + ": ", "is no choice"},
        {"a hand without its voice", good, {gu, H(T::CHOKI, "ちょき", T::PA, T::GU, ""), pa}, "hands row 2: ", "no name or voice"},
        {"a hand without its name", good, {gu, choki, H(T::PA, "", T::GU, T::CHOKI, "janken/003_janken.ogg")}, "hands row 3: ", "no name or voice"},
        {"a hand twice", good, {gu, choki, choki}, "hands", "not one row"},
        {"a hand that beats itself", good, {H(T::GU, "ぐー", T::GU, T::PA, "janken/001_janken.ogg"), choki, pa}, "hands", "does not beat one hand"},
        {"beating a hand that does not lose to it", good, {H(T::GU, "ぐー", T::PA, T::CHOKI, "janken/001_janken.ogg"), choki, pa}, "hands", "beat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Levels are checked first. The hand cases use the good level table, so they get past
            // this call and fail in the next one; the level cases must already throw here.
            ValidateLevels(LevelTable(c.levels), "levels");
            ValidateHands(c.hands, "hands");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(c.table, 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The same fixtures without a fault must pass, or the refusals above would prove nothing about
    // the planted faults.
    const std::vector<H> hands{gu, choki, pa};
    EXPECT_NO_THROW(ValidateLevels(LevelTable(good), "levels"));
    EXPECT_NO_THROW(ValidateLevels(LevelTable(decltype(good){{level, 1, {}}}), "levels")) << "one choice: the asked hand alone";
    EXPECT_NO_THROW(ValidateHands(hands, "hands")) << "the unbroken fixture passes";
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(JankenSelectCreators, EveryQuestionOffersTheThreeHandsOnceAndTheRightHandNeverRepeatsAtOnce) {
    // Both levels use SetupDataCreator1, although the second is the two-hand level. Three choices
    // are expected from both, which shows that this creator does not go by the row's count.
    for (const char* levelId : {"janken_select_1", "janken_select_3"}) {  // the second level's row counts two choices
        SCOPED_TRACE(levelId);
        // A new board and creator per level, so the check of the first three draws starts from an
        // unused picker.
        HeldVoiceBoard::Board board;
        auto* creator = MakeCreator<SetupDataCreator1>("JankenSelectSetupDataCreator1");
        std::set<int> places;
        std::vector<const JankenTypeMaster*> rights;
        // Forty-five draws are nine rounds of question numbers 1 to 5.
        for (int k = 0; k < 45; ++k) {
            const SetupData1 q = creator->Create(Question(board.host, levelId, k % 5 + 1));
            ASSERT_EQ(q.m_choicePatternMasters.size(), 3u);
            // Collected by type: three entries in the list and three in the set mean that no hand
            // is doubled and none is left out.
            std::set<JankenType> shown;
            for (const JankenTypeMaster* hand : q.m_choicePatternMasters) shown.insert(hand->GetJankenType());
            EXPECT_EQ(shown.size(), 3u) << "each hand once";
            EXPECT_EQ(q.m_correctPatternMaster, q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)));
            // The first draw has no predecessor, and back() must not be called on an empty vector.
            if (!rights.empty()) {
                EXPECT_NE(q.m_correctPatternMaster, rights.back()) << "the same right hand twice in a row, at " << k;
            }
            rights.push_back(q.m_correctPatternMaster);
            places.insert(q.m_correctIndex);
        }
        // Stricter than not repeating at once: rock, paper, rock would pass that check but not
        // this one, which expects the three hands dealt before one returns.
        EXPECT_EQ(std::set<const JankenTypeMaster*>(rights.begin(), rights.begin() + 3).size(), 3u) << "the first three are the three hands";
        EXPECT_EQ(places.size(), 3u) << "the right hand stands at every place";
    }
}

// Draws thirty questions of the two-hand level and checks the pairing, the place of the right hand
// and that it changes from one question to the next.
TEST(JankenSelectCreators, TheTwoHandLevelOffersAHandAndTheHandItBeatsTheDrawnOneRight) {
    HeldVoiceBoard::Board board;
    auto* creator = MakeCreator<SetupDataCreator3>("JankenSelectSetupDataCreator3");
    std::set<int> places;
    // Null before the first draw, so the first comparison with last passes whatever hand comes.
    const JankenTypeMaster* last = nullptr;
    for (int k = 0; k < 30; ++k) {
        const SetupData1 q = creator->Create(Question(board.host, "janken_select_3", k % 5 + 1));
        ASSERT_EQ(q.m_choicePatternMasters.size(), 2u);
        const JankenTypeMaster* right = q.m_correctPatternMaster;
        // With two choices, 1 - index is the other one: 0 gives 1 and 1 gives 0. The size is
        // asserted first for that reason.
        const JankenTypeMaster* other = q.m_choicePatternMasters.at(static_cast<size_t>(1 - q.m_correctIndex));
        EXPECT_EQ(other->GetJankenType(), right->WinJankenType()) << "the right hand beats the other";
        EXPECT_NE(right, last);
        last = right;
        places.insert(q.m_correctIndex);
    }
    EXPECT_EQ(places.size(), 2u);
}

TEST(JankenSelectCreators, AReviewGivesTheStoredQuestionBackAndMovesNoPicker) {
    // Reviews between the first three draws: were they drawn, a hand would come back before the three are out.
    for (int run = 0; run < 6; ++run) {
        // Repeated because a single run could show three different hands by luck even if the
        // reviews did move the picker.
        SCOPED_TRACE(run);
        HeldVoiceBoard::Board board;
        auto* one = MakeCreator<SetupDataCreator1>("JankenSelectSetupDataCreator1");
        auto* three = MakeCreator<SetupDataCreator3>("JankenSelectSetupDataCreator3");
        // The stored right hand is scissors, at index 2. The order is fixed by the test, so a
        // newly drawn question would be unlikely to match it.
        const SetupData1 stored(2, {HandOf(JankenType::PA), HandOf(JankenType::GU), HandOf(JankenType::CHOKI)});
        // Stands for an earlier wrong answer, with choice 0 tapped. Its record is what a review
        // has to give back.
        const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("janken_select_1", WorkType::CHIE, 1, false), false, stored, 0);
        std::set<const JankenTypeMaster*> rights;
        for (int k = 0; k < 3; ++k) {
            // The one real draw per round. The reviews below follow on the same creator, so they
            // would use up hands from its picker if they drew.
            rights.insert(one->Create(Question(board.host, "janken_select_1", k + 1)).m_correctPatternMaster);
            // The two creators have different types, so they share this list through their base
            // class and are told apart again by address.
            for (const Platform::Component* creator : {static_cast<const Platform::Component*>(one), static_cast<const Platform::Component*>(three)}) {
                const SetupData1 again = creator == one ? one->Create(Question(board.host, "janken_select_1", 1, false, review))
                                                        : three->Create(Question(board.host, "janken_select_3", 1, false, review));
                // The two-hand creator must return the stored three hands as well: a review
                // neither redraws nor trims the record to the level's count.
                EXPECT_EQ(again.m_choicePatternMasters, stored.m_choicePatternMasters);
                EXPECT_EQ(again.m_correctIndex, 2);
                EXPECT_EQ(again.m_correctPatternMaster, HandOf(JankenType::CHOKI));
            }
        }
        EXPECT_EQ(rights.size(), 3u);
    }
    HeldVoiceBoard::Board board;
    auto* one = MakeCreator<SetupDataCreator1>("JankenSelectSetupDataCreator1");
    // A result whose record is a string and no SetupData1, as if it came from another family.
    const auto other = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("janken_select_1", WorkType::CHIE, 1, false), false,
                                                            std::string("x"), 0);
    EXPECT_THROW(one->Create(Question(board.host, "janken_select_1", 1, false, other)), std::exception) << "the cast error, no new question";
    // Question finds no row for this id and hands over the data without one, which the creator
    // must refuse.
    EXPECT_THROW(one->Create(Question(board.host, "janken_select_9", 1)), Platform::InvalidOperationException) << "a level without its row";
}

// --- level screens ----------------------------------------------------------------------------------------

struct Shown {
    std::vector<Platform::Node*> buttons;
    // Runs parallel to buttons: pictures[i] belongs to buttons[i] and is null if that button has
    // no Picture child or no renderer on it.
    std::vector<const Platform::SpriteRenderer*> pictures;
};

// Keeps the order in which the tree returns the buttons. The level test relies on button i showing
// choice i.
Shown ButtonsOf(Platform::Node* root) {
    Shown shown;
    for (ChoiceButtonComponent* button : root->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        shown.buttons.push_back(button->GetNode());
        Platform::Node* picture = button->GetNode()->Find("Picture");
        shown.pictures.push_back(picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr);
    }
    return shown;
}

// Plays each level once with a right and once with a wrong tap. A run sets the screen up, compares
// it with its question and row, taps, and follows the voice to the single answer.
TEST(JankenSelectLevels, EachScreenShowsItsHandsAndTitleTakesOneAnswerAndReadsTheTappedHand) {
    struct Case {
        const char* level;
        bool isLeftHanded;
    };
    // Left-handed and right-handed setups are mixed over the levels, so mirrored and plain
    // pictures are both covered.
    for (const Case c : {Case{"janken_select_1", false}, Case{"janken_select_2", true}, Case{"janken_select_3", true}, Case{"janken_select_4", false},
                         Case{"janken_select_5", true}}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(c.level) + (right ? " right" : " wrong"));
            HeldVoiceBoard::Board board;
            const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(c.level);
            ASSERT_NE(level, nullptr);
            Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
            // The screen is taken through its interface from the root's component, so setup is the
            // same whichever controller class the level uses.
            auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
            ASSERT_NE(controller, nullptr);
            auto setup = controller->SetupAsync(Question(board.host, c.level, 1, c.isLeftHanded));
            // Setup is asynchronous and moves on only while the engine runs. The result may be
            // read once it has completed.
            ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
            const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();

            const WorkRow* levelRow = LevelRowOf(c.level);
            ASSERT_NE(levelRow, nullptr);
            // Not every row kind has this parameter, so its presence is checked before it is read.
            // Without it the title names no hand.
            const std::string titleHand = levelRow->Kind().FindParam("title_hand") ? levelRow->String("title_hand") : "none";
            const SetupData1* asked = nullptr;
            const JankenSpriteSetting* setting = nullptr;
            auto* handRow = root->GetComponent<JankenSelectHandRowController>();
            // asked and setting point into the controller and stay usable until root is destroyed
            // at the end of the run.
            if (handRow) asked = &*handRow->Question(), setting = &handRow->SpriteSetting();
            if (auto* two = root->GetComponent<JankenSelectController2>()) asked = &*two->Question(), setting = &two->SpriteSetting();
            // The level must have one of the two controllers, with its question already made.
            ASSERT_TRUE(asked && setting);
            const JankenTypeMaster* beaten = HandOf(asked->m_correctPatternMaster->WinJankenType());
            // "right" puts the asked hand in the title and "beaten" the hand it beats. With
            // another value named stays null and the text is expected as the row has it.
            const JankenTypeMaster* named = titleHand == "right" ? asked->m_correctPatternMaster : titleHand == "beaten" ? beaten : nullptr;
            std::string title = levelRow->Title().text;
            std::vector<std::string> voices;
            // The expected voices keep the row's order, with the named hand's voice in the place
            // of the placeholder.
            for (const std::string& voice : levelRow->Title().voices)
                voices.push_back(voice == "{word}" && named ? named->VoiceFileName() : voice);
            // 6 is the length of "{word}". A row that names a hand must have the placeholder in
            // its text: otherwise find gives npos and replace throws.
            if (named) title.replace(title.find("{word}"), 6, StringExtensionMethods::Em(named->Name()));
            EXPECT_EQ(board.host.titleText, title);
            EXPECT_EQ(board.host.titleVoices, voices);
            // Covers rows that name no hand too: a placeholder left in their title would show up
            // here.
            EXPECT_EQ(title.find('{'), std::string::npos);

            const Shown shown = ButtonsOf(root);
            // Must hold before the loops below, which use one index for buttons and choices.
            ASSERT_EQ(shown.buttons.size(), asked->m_choicePatternMasters.size());
            const bool isNameLevel = root->GetComponent<JankenSelectController2>() != nullptr;
            // The name level is skipped, as its buttons carry text and its single hand picture
            // stands apart from them.
            for (size_t i = 0; i < shown.buttons.size() && !isNameLevel; ++i) {
                ASSERT_NE(shown.pictures[i], nullptr);
                EXPECT_EQ(shown.pictures[i]->sprite(), setting->GetSprite(*asked->m_choicePatternMasters[i])) << "button " << i << " shows hand " << i;
                EXPECT_EQ(shown.pictures[i]->flipX(), c.isLeftHanded) << "mirrored for a left hand only";
            }
            if (isNameLevel) {
                // The shown hand is the question here, so it must be the right one and is mirrored
                // as the choice pictures are on other levels.
                const auto* hand = root->Find("Hand")->GetComponent<Platform::SpriteRenderer>();
                EXPECT_EQ(hand->sprite(), setting->GetSprite(*asked->m_correctPatternMaster));
                EXPECT_EQ(hand->flipX(), c.isLeftHanded);
                for (size_t i = 0; i < shown.buttons.size(); ++i) {
                    EXPECT_EQ(std::string(shown.buttons[i]->GetComponentInChildren<Platform::TextMesh>()->text()), asked->m_choicePatternMasters[i]->Name());
                    // Starts at the second button, which is compared with the one before it; y
                    // grows upwards, so a larger value is higher.
                    if (i > 0) {
                        EXPECT_GT(shown.buttons[i - 1]->Position().y, shown.buttons[i]->Position().y) << "the first choice on top";
                    }
                }
            }
            if (handRow) {
                // The hand-row screen as its row says: one row of buttons or a drawn layout, light plates or
                // the template's own, an opponent picture or none.
                std::set<float> rows;
                // Plates are compared by red, green and blue; alpha is left out.
                std::set<std::tuple<float, float, float>> plates;
                for (Platform::Node* button : shown.buttons) {
                    rows.insert(button->Position().y);
                    const Platform::Color plate = button->GetComponent<Platform::SpriteRenderer>()->color();
                    plates.insert({plate.r, plate.g, plate.b});
                }
                // The set holds distinct y values, so a size of 1 means that the buttons share
                // exactly the same height. Both directions are checked: a drawn layout must not
                // end up as one row.
                EXPECT_EQ(rows.size() == 1, levelRow->Is("layout", "row")) << "one row of buttons unless the row draws a layout";
                if (levelRow->Bool("light_colors")) {
                    // Equal colours fall together in the set, so its size reaches the number of
                    // buttons only if no two plates are alike.
                    EXPECT_EQ(plates.size(), shown.buttons.size()) << "distinct light plates";
                } else {
                    // White is the expected colour of plates the row does not recolour, so the set
                    // shrinks to one entry.
                    EXPECT_EQ(plates, (std::set<std::tuple<float, float, float>>{{1.0f, 1.0f, 1.0f}})) << "the template's plates";
                }
                // Tests presence alone, for rows with and without an opponent. Which hand it shows
                // is checked below.
                EXPECT_EQ(handRow->Opponent() != nullptr, levelRow->Bool("show_beaten"));
            }
            // The parameter's presence is tested first, since the name level's row also comes
            // through here and may be of a kind without it.
            if (levelRow->Kind().FindParam("show_beaten") && levelRow->Bool("show_beaten")) {
                EXPECT_EQ(handRow->Opponent(), beaten) << "the opponent shows the hand the right one beats";
                // The opponent's own hand must also be on offer: with paper right, rock is shown
                // as the opponent and stands among the choices.
                EXPECT_NE(std::find(asked->m_choicePatternMasters.begin(), asked->m_choicePatternMasters.end(), beaten), asked->m_choicePatternMasters.end());
                const auto* opponent = root->Find("Opponent")->GetComponent<Platform::SpriteRenderer>();
                EXPECT_EQ(opponent->sprite(), setting->GetSprite(*beaten));
                EXPECT_EQ(opponent->flipX(), c.isLeftHanded);
            }
            // Setup also returns ready-made results for forcing a right or wrong answer without a
            // tap. They must carry the right index and some other one.
            const auto forcedRight = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceCorrectData());
            const auto forcedWrong = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceIncorrectData());
            ASSERT_TRUE(forcedRight && forcedWrong);
            EXPECT_EQ(forcedRight->ChoiceIndex(), asked->m_correctIndex);
            EXPECT_NE(forcedWrong->ChoiceIndex(), asked->m_correctIndex);

            // Both buttons are looked up before the first click, while the screen is still
            // untouched. The finders get tested on the way, as the answer below must agree with
            // what they picked.
            Platform::Node* target = isNameLevel ? JankenSelectFinders::NameChoice(root, right) : JankenSelectFinders::HandChoice(root, right);
            Platform::Node* other = isNameLevel ? JankenSelectFinders::NameChoice(root, !right) : JankenSelectFinders::HandChoice(root, !right);
            ASSERT_TRUE(target && other && target != other);
            // The distance from the start is the button's index. If the button were missing it
            // would equal the size, and at() below would throw.
            const int tappedAt = static_cast<int>(std::find(shown.buttons.begin(), shown.buttons.end(), target) - shown.buttons.begin());
            // The name's letters hop over the voice's length, which the answer waits for.
            if (isNameLevel) board.host.voices.length = 30.0f;
            const JankenTypeMaster* tapped = asked->m_choicePatternMasters.at(static_cast<size_t>(tappedAt));
            target->GetComponent<ButtonEvent>()->Click();
            // Checked without an engine step in between, so the block has to be set within the
            // click itself.
            EXPECT_TRUE(TapBlocker::IsBlock());
            // This click must have no effect. The single played voice, the single answer and the
            // index checked below would each show it.
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            board.engine.Step(20);
            // Silence is expected in one case: a wrong tap on the name level. The hand buttons
            // read their hand whether right or wrong.
            const bool speaks = !isNameLevel || right;
            if (speaks) {
                // Compares the whole list, so a second voice, for instance from the ignored click,
                // fails as well.
                EXPECT_EQ(board.host.voices.played, std::vector<std::string>{tapped->VoiceFileName()}) << "the tapped hand is read out";
                // A long stretch with the voice still held, so that an answer running on a timer
                // would show before End() is called.
                board.engine.Step(400);
                EXPECT_TRUE(board.host.answers.empty()) << "the answer waits for the voice";
                board.host.voices.End();
            } else {
                EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong name is not read";
            }
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // More steps after the first answer give a late second one the chance to appear before
            // they are counted.
            board.engine.Step(120);
            ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
            // The block set by the click must be gone once the answer is out, or the next question
            // could not be tapped.
            EXPECT_FALSE(TapBlocker::IsBlock());
            EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            ASSERT_NE(board.host.answers[0].result, nullptr);
            // Compared with the tapped button's place, so a wrong answer must also report which of
            // the wrong hands it was.
            EXPECT_EQ(board.host.answers[0].result->ChoiceIndex(), tappedAt);
            // Destroyed while the board and its host still exist, and before the next run builds
            // its own screen.
            Platform::DestroyImmediate(root);
        }
    }
}

// --- result cells and dialogs -----------------------------------------------------------------------------

bool Mirrored(const Platform::UI::Image* image) {
    // UI images are mirrored by a UIFlip on their node, unlike the level screens' renderers with
    // flipX. No image or no UIFlip counts as not mirrored.
    const auto* flip = image ? image->GetNode()->GetComponent<UIFlip>() : nullptr;
    return flip && flip->IsHorizontal();
}

// Builds cells from hand-made records, compares what they show, then taps each one and compares
// the dialog with the same record.
TEST(JankenSelectResultCells, EachCellShowsItsHandsAndOpensItsDialog) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const JankenTypeMaster* gu = HandOf(JankenType::GU);
    const JankenTypeMaster* choki = HandOf(JankenType::CHOKI);
    const JankenTypeMaster* pa = HandOf(JankenType::PA);
    // The records and expected names below dereference these hands.
    ASSERT_TRUE(gu && choki && pa);
    // Right: paper (index 2), which beats rock.
    const SetupData1 three(2, {choki, gu, pa});
    // Right: rock (index 0) of rock and the scissors it beats.
    const SetupData1 two(0, {gu, choki});
    // The cells' pictures are the template's hand pictures, one asset per path.
    const nlohmann::json pictures = ScreenFields("JankenSelectController1").at("m_spriteSetting");
    // Offers the same GetSprite call as the screens' sprite setting, fed from the template's JSON,
    // so no level screen has to be built to know the expected pictures.
    struct {
        nlohmann::json paths;
        std::shared_ptr<Platform::Sprite> GetSprite(const JankenTypeMaster& hand) const {
            // Paper is the remaining case after rock and scissors; the field names are the ones in
            // the template's sprite setting.
            const char* field = hand.GetJankenType() == JankenType::GU ? "m_gu" : hand.GetJankenType() == JankenType::CHOKI ? "m_choki" : "m_pa";
            return Platform::Resources::Load<Platform::Sprite>(paths.at(field).get<std::string>());
        }
    } setting{pictures};
    // The level id is the same for the whole list, as the cell is chosen by its template name.
    // What varies is the left-hand flag.
    auto status = [](bool left) { return ComprehensionTestWorkPatternStatus("janken_select_1", WorkType::CHIE, 1, left); };
    // isLeftHanded repeats the flag given to status() in the same row and must be kept equal to
    // it, since it is what the mirroring is checked against.
    struct Case {
        const char* what;
        const char* cell;
        ComprehensionTestResultPtr result;
        bool isLeftHanded;
        // Name cells: the picture and the name shown; match cells: the hand to beat and the tapped one.
        const JankenTypeMaster* first;
        const JankenTypeMaster* second;
    };
    // With paper right, cell 4 expects rock as the hand to beat whatever was tapped. Cell 3 has
    // just rock and scissors, so its first hand is the one not tapped: tapping scissors gives
    // rock, tapping rock gives scissors. Cells 1 and 2 swap roles: tapped picture with asked name,
    // then asked picture with tapped name.
    const Case cases[] = {
        {"level 1, scissors tapped for paper", "JankenSelectResultCell1", ChoiceIndexResultDataCreator::Create(status(true), false, three, 0), true, choki, pa},
        {"level 1, paper tapped", "JankenSelectResultCell1", ChoiceIndexResultDataCreator::Create(status(false), true, three, 2), false, pa, pa},
        {"level 2, the name of scissors tapped", "JankenSelectResultCell2", ChoiceIndexResultDataCreator::Create(status(false), false, three, 0), false, pa, choki},
        {"level 3, scissors tapped", "JankenSelectResultCell3", ChoiceIndexResultDataCreator::Create(status(true), false, two, 1), true, gu, choki},
        {"level 3, rock tapped", "JankenSelectResultCell3", ChoiceIndexResultDataCreator::Create(status(false), true, two, 0), false, choki, gu},
        {"level 4, rock tapped", "JankenSelectResultCell4", ChoiceIndexResultDataCreator::Create(status(true), false, three, 1), true, gu, gu},
        {"level 5, paper tapped", "JankenSelectResultCell4", ChoiceIndexResultDataCreator::Create(status(false), true, three, 2), false, gu, pa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cell classes are offered, and the component found on the cell then decides which
        // set of checks applies.
        Platform::Node* cell = screen.Cell<JankenSelectNameCell, JankenSelectMatchCell>(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        const bool isNameCell = cell->GetComponent<JankenSelectNameCell>() != nullptr;
        if (isNameCell) {
            const auto* image = cell->GetComponent<JankenSelectNameCell>()->SpriteImage();
            EXPECT_EQ(image->sprite(), setting.GetSprite(*c.first));
            EXPECT_EQ(Mirrored(image), c.isLeftHanded);
            // The name can belong to another hand than the picture: in the first case the picture
            // shows scissors and the name says paper.
            EXPECT_EQ(std::string(cell->GetComponent<JankenSelectNameCell>()->NameText()->text()), c.second->Name());
        } else {
            const auto* match = cell->GetComponent<JankenSelectMatchCell>();
            EXPECT_EQ(match->SampleSpriteImage()->sprite(), setting.GetSprite(*c.first)) << "the hand to beat";
            EXPECT_EQ(match->ChoiceSpriteImage()->sprite(), setting.GetSprite(*c.second)) << "the tapped hand";
            EXPECT_EQ(Mirrored(match->SampleSpriteImage()), c.isLeftHanded);
            EXPECT_EQ(Mirrored(match->ChoiceSpriteImage()), c.isLeftHanded);
        }
        screen.screen.Step(10);
        screen.screen.Tap(cell);
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The parent must hold exactly one dialog, which works because the previous case removed
        // its own.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        Platform::Node* dialogNode = parent->GetChild(0);
        if (isNameCell) {
            auto* dialog = dialogNode->GetComponent<PictureChoiceResultDialog>();
            ASSERT_NE(dialog, nullptr);
            // c.result keeps the record alive after the temporary pointer from the cast is gone.
            const auto& record = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(c.result)->SetupData();
            // A name and a picture for each choice, checked before both lists are indexed
            // together.
            ASSERT_EQ(dialog->NameTexts().size(), record.m_choicePatternMasters.size());
            for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i) {
                EXPECT_EQ(std::string(dialog->NameTexts()[i]->text()), record.m_choicePatternMasters[i]->Name()) << "every hand in the order shown";
                EXPECT_EQ(dialog->PictureImages().at(i).at(0)->sprite(), setting.GetSprite(*record.m_choicePatternMasters[i]));
                // Expected plain even when the answer was left-handed, as in the first case,
                // although the cell itself is mirrored.
                EXPECT_FALSE(Mirrored(dialog->PictureImages()[i][0]));
            }
        } else {
            auto* dialog = dialogNode->GetComponent<JankenSelectResultDialog2>();
            ASSERT_NE(dialog, nullptr);
            const auto& record = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(c.result)->SetupData();
            const JankenTypeMaster* winner = record.m_correctPatternMaster;
            // Derived from the right hand and not from the tap: paper over rock for the three-hand
            // record, rock over scissors for the two-hand one, also after a wrong answer.
            const JankenTypeMaster* loser = HandOf(winner->WinJankenType());
            EXPECT_EQ(std::string(dialog->WinName()->text()), winner->Name());
            EXPECT_EQ(std::string(dialog->LoseName()->text()), loser->Name());
            EXPECT_EQ(dialog->WinPicture()->sprite(), setting.GetSprite(*winner));
            EXPECT_EQ(dialog->LosePicture()->sprite(), setting.GetSprite(*loser));
            // Unlike the name cells' dialog, this one follows the answer's left-hand flag for both
            // pictures.
            EXPECT_EQ(Mirrored(dialog->WinPicture()), c.isLeftHanded);
            EXPECT_EQ(Mirrored(dialog->LosePicture()), c.isLeftHanded);
        }
        // Removed at once, so the next case finds an empty dialog parent and its count of one is
        // its own dialog.
        Platform::DestroyImmediate(dialogNode);
        Platform::DestroyImmediate(cell);
    }
    // Another family's record fails with the cast error.
    EXPECT_THROW(screen.Cell<JankenSelectNameCell>("JankenSelectResultCell1", ChoiceIndexResultDataCreator::Create(status(false), true, std::string("x"), 0)),
                 std::exception);
}

}  // namespace
}  // namespace MyProject
