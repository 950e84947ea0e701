/*
 * Checks the number clock levels from their table rows to the drawn question, the played screen
 * and the result cells. Most tests write small level tables with Level, hand them to LoadTables or
 * to a SetupDataCreator1, and read the resulting SetupData1. The screen tests go through Open,
 * which instantiates a shipped template and runs the engine until setup is done; Asked then reads
 * the question and NumberClockFinders supplies the buttons. Choices, pairs and buttons are
 * parallel lists, so one index links a button to its clock, its label and the reported answer.
 * Clocks are mostly compared by pointer, not by the time they tell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/Controller/NumberClockCoreControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/ResultCell/NumberClockResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/ResultDialog/NumberClockResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/NumberClock/NumberClockFinder.h"
#include "Tests/Support/TempFolder.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using namespace NumberClock;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;

constexpr const char* kLevels = "Master/comprehension_test_number_clock_1";
constexpr const char* kSprites = "Master/comprehension_test_number_clock_1_sprite";
// Compared as a prefix of the level id, so a level whose id begins with this text joins the family
// and changes the counts expected below.
constexpr const char* kFamily = "number_clock_";

// The pointers lead into the master table itself, in table order. Searching backwards from
// position 0 can only match at the start, which makes rfind a starts-with test.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

using ComprehensionTestSupport::IsRendered;

struct Fixture : ComprehensionTestSupport::TableFixture {
    Fixture() : TableFixture("myproject-number-clock") {}
};

// A level row of a shipped level id (the load check wants its catalogue row) with the given columns.
std::string Level(int choices, const std::string& type, const std::string& hours, bool half = false, const std::string& minutes = "[]",
                  bool digital = false, const std::string& id = "number_clock_analog_1") {
    // Hours and minutes are pasted in unquoted, so they must already be JSON arrays, while type
    // and id get their quotes here. Level(2, "HOUR", "[3, 4]") yields a = "number_clock_analog_1",
    // b = 2, c = "HOUR", d = [3, 4], e = false, f = [] and g = false. The result is a single
    // object: callers add the outer brackets and the commas between rows.
    return R"({"a": ")" + id + R"(", "b": )" + std::to_string(choices) + R"(, "c": ")" + type + R"(", "d": )" + hours + R"(, "e": )" +
           (half ? "true" : "false") + R"(, "f": )" + minutes + R"(, "g": )" + (digital ? "true" : "false") + "}";
}

// Without a review the creator draws a new question; with a stored result it rebuilds the one in
// that result.
ComprehensionTestWorkPatternSetupData Question(Fixture& fixture, const std::string& levelId, ComprehensionTestResultPtr review = nullptr) {
    return fixture.board.Question(levelId, 1, std::move(review));
}

// A set drops order and repeats, so comparing two of them tells which hours are present and not
// where they stand.
std::set<int> Hours(const std::vector<ClockPtr>& clocks) {
    std::set<int> out;
    for (const auto& clock : clocks) out.insert(clock->Hour());
    return out;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberClockRows, TheShippedLevelsPassTheLoadCheckAndEveryTimeTitleAndFaceTheyCanShowResolves) {
    ComprehensionTestSupport::Board board;
    Tables tables;
    // Declared before the check and filled inside it, because the rest of the test reads these
    // tables.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kSprites));
    const auto levels = FamilyLevels();
    ASSERT_EQ(levels.size(), 6u) << "three question kinds, analog and digital";
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        // The row is looked up by the catalogue's id, so this direction catches a catalogue level
        // that the level table lacks.
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(tables.levels->All()),
                                                                                              level->ComprehensionTestId());
        ASSERT_NE(row, nullptr) << "a catalogue level without level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // The face style of the row agrees with its screen.
        EXPECT_EQ(row->IsDigital(), level->TemplateName().find("Digital") != std::string::npos);
        // Every time the level can ask speaks.
        for (const int hour : row->Hours()) {
            // An hour and minute question can combine each listed hour with each listed minute:
            // hours [4, 9] with minutes [0, 30] make four times. Those clocks are built on the
            // spot, whereas the other types take theirs from the clock table.
            if (row->Type() == "HOUR_MINUTE") {
                for (const int minute : row->Minutes()) {
                    const ClockMaster clock = ClockMaster::CreateByMinute(hour, minute);
                    for (const std::string& voice : clock.VoiceFileNames()) EXPECT_TRUE(IsSpoken(voice)) << voice;
                }
            } else {
                // The table lookup can come back null, so it has to be asserted before the voices
                // are read. The half-hour flag is part of the key, and the type's name plays no
                // part in it.
                const ClockMaster* clock = ClockMasterTable::FindByHour(hour, row->IsHalfHour());
                ASSERT_NE(clock, nullptr);
                for (const std::string& voice : clock->VoiceFileNames()) EXPECT_TRUE(IsSpoken(voice)) << voice;
            }
        }
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
        // FacesOf narrows the sprites to the style of the row, so an analog level is not held to
        // the digital pictures.
        for (const ClockSpriteMaster* face : FacesOf(tables.sprites->All(), row->IsDigital())) EXPECT_TRUE(IsRendered(face->SpritePath())) << face->SpritePath();
    }
    const nlohmann::json folders = ReadJson(Shipped() / "Master/comprehension_test_folder.json");
    // Remembers that the folder row was met. Without it, a folder missing from the file would skip
    // the checks in the loop and the test would still pass.
    bool folder = false;
    for (const auto& row : folders.at("m_all"))
        if (row.at("a") == "number_clock") {
            folder = true;
            EXPECT_TRUE(IsSpoken(row.at("a4").get<std::string>()));
            EXPECT_TRUE(IsRendered(row.at("a2").get<std::string>()));
            // The folder has to list as many entries as the family has levels, so adding a level
            // means extending its "f" list too.
            EXPECT_EQ(row.at("f").size(), levels.size());
        }
    EXPECT_TRUE(folder);
}

TEST(NumberClockRows, TheLoadCheckRefusesARowAQuestionCouldNotShowNamingTableRowAndFault) {
    Fixture fixture;
    // Three analog faces, of which two have size 1 and one has size 2. A row with two choices is
    // therefore served, a row with three finds only two usable faces, and a digital row finds
    // none.
    const std::string faces = fixture.Write("nc_faces", R"([{"a": 1, "b": false, "c": "clock/clock_base1", "d": {"r": 1, "g": 1, "b": 1, "a": 1}, "e": 1, "a1": "Sprites/clock/clock_base1.png"},
        {"a": 2, "b": false, "c": "clock/clock_base2", "d": {"r": 1, "g": 1, "b": 1, "a": 1}, "e": 1, "a1": "Sprites/clock/clock_base2.png"},
        {"a": 3, "b": false, "c": "clock/clock_base9", "d": {"r": 1, "g": 1, "b": 1, "a": 1}, "e": 2, "a1": "Sprites/clock/clock_base9.png"}])");
    struct Case {
        const char* name;
        std::string rows;
        // A fragment of the expected message and not the whole of it, so the wording around it may
        // change.
        const char* fault;
    };
    // Each row breaks one rule and keeps the others, so the message can be tied to that rule. When
    // a check is added to the load, these rows must go on passing it, or they may be refused for
    // another reason than the one named.
    const Case cases[]{
        {"no hour", "[" + Level(2, "HOUR", "[]") + "]", "no hours"},
        {"hour 13", "[" + Level(2, "HOUR", "[3, 13]") + "]", "hours 13 cannot be shown"},
        {"hour twice", "[" + Level(2, "HOUR", "[3, 4, 3]") + "]", "hours 3 is listed twice"},
        {"no minute", "[" + Level(2, "HOUR_MINUTE", "[3, 4]", false, "[]") + "]", "no minutes"},
        {"a minute without voice", "[" + Level(2, "HOUR_MINUTE", "[3, 4]", false, "[0, 7]") + "]", "minutes 7 cannot be shown"},
        {"unknown type", "[" + Level(2, "MINUTE", "[3, 4]") + "]", "the type \"MINUTE\""},
        {"no choice", "[" + Level(0, "HOUR", "[3, 4]") + "]", "no choice"},
        // Face 3 is of the large size the levels do not draw.
        {"too few faces", "[" + Level(3, "HOUR", "[3, 4, 5]") + "]", "2 faces of its style"},
        {"no digital face", "[" + Level(2, "HOUR", "[3, 4]", false, "[]", true) + "]", "0 faces of its style"},
        {"no catalogue row", "[" + Level(2, "HOUR", "[3, 4]", false, "[]", false, "nc_nowhere") + "]", "no catalogue row"},
        {"level twice", "[" + Level(2, "HOUR", "[3, 4]") + ", " + Level(2, "HOUR", "[5, 6]") + "]", "used twice"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a table name of its own, and the message is later searched
        // for exactly that name.
        const std::string levels = fixture.Write("nc_refused_" + std::to_string(n++), c.rows);
        try {
            LoadTables(levels, faces);
            // Reached only when the load returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message has to name the table followed by the word row, so that a bad entry can
            // be traced to its file.
            EXPECT_NE(message.find(levels + " row"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The same faces serve a sound row, and rows whose question is the asked clock alone.
    EXPECT_NO_THROW(LoadTables(fixture.Write("nc_sound", "[" + Level(2, "HOUR", "[3, 4]") + "]"), faces));
    // Three ways to end with a single clock: the level offers one choice, it lists one hour, or it
    // lists one minute. The last has two hours, but minute choices share the hour, so 3:30 gets no
    // rival from 4:30. Each row carries its own id because a repeated id is refused.
    EXPECT_NO_THROW(LoadTables(fixture.Write("nc_alone", "[" + Level(1, "HOUR", "[3, 4]") + ", " + Level(2, "HOUR", "[3]", false, "[]", false, "number_clock_analog_2") + ", " +
                                                            Level(2, "HOUR_MINUTE", "[3, 4]", false, "[30]", false, "number_clock_analog_5") + "]"),
                               faces));
}

// --- drawing ----------------------------------------------------------------------------------------------

TEST(NumberClockCreator, WrongChoicesStayWithinReachOfTheAskedTimeWithoutWrappingAndAFaceForEveryChoiceCount) {
    Fixture fixture;
    // The reach follows from the number of choices offered: one less than that number for hours,
    // so 4 choices reach 3 hours, and the same count in steps of five for minutes, so 3 choices
    // reach 10 minutes.
    struct Case {
        const char* name;
        std::string row;
        // The asked value (hour, or minute) and the farthest a wrong choice may stand from it.
        int reach;
        // Selects what is measured: the minutes when true, the hours otherwise.
        bool minutes;
        // How many clocks the question must hold. It falls below choiceCount when too few listed
        // times are within reach.
        size_t choices;
        // The number of choices the level offers, which is also the number of faces drawn.
        size_t choiceCount;
    };
    // In the first row 1 and 12 are neighbours on the dial but differ by 11 as numbers, beyond the
    // reach of 3. One clock remains although four choices are offered, and four faces are still
    // drawn.
    const Case cases[]{
        // 12 is out of reach of 1 and the other way round: each is asked alone.
        {"four choices round hour 1 or 12", Level(4, "HOUR", "[1, 12]"), 3, false, 1, 4},
        {"three choices, hours", Level(3, "HOUR", "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]"), 2, false, 3, 3},
        {"three choices, minutes", Level(3, "HOUR_MINUTE", "[4, 9]", false, "[0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55]"), 10, true, 3, 3},
        {"two choices, minutes", Level(2, "HOUR_MINUTE", "[4, 9]", false, "[0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55]"), 5, true, 2, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupDataCreator1 creator;
        creator.m_masterTable = fixture.Write("nc_reach_" + std::to_string(n++), "[" + c.row + "]");
        creator.m_spriteMasterTable = kSprites;
        // One draw shows just one question, so the drawing is repeated to give the ends of the
        // lists, such as hour 1 or minute 55, a chance to be asked.
        for (int draw = 0; draw < 60; ++draw) {
            // The id must equal the one Level writes by default, since the creator looks for its
            // row in the table written above.
            const SetupData1 asked = creator.Create(Question(fixture, "number_clock_analog_1"));
            const int wanted = c.minutes ? asked.m_correctClockMaster->Minute() : asked.m_correctClockMaster->Hour();
            // Compares pointers: the choice at the correct index has to be the asked clock itself.
            // The bounds-checked access turns an index outside the list into an exception.
            ASSERT_EQ(asked.m_choiceClockMasters.at(static_cast<size_t>(asked.m_correctIndex)), asked.m_correctClockMaster);
            EXPECT_EQ(asked.m_choiceClockMasters.size(), c.choices);
            std::set<const ClockMaster*> distinct;
            for (const auto& choice : asked.m_choiceClockMasters) {
                distinct.insert(choice.get());
                const int value = c.minutes ? choice->Minute() : choice->Hour();
                // A plain difference without wrapping round the dial, so 12 against 1 counts as 11
                // and not as 1.
                EXPECT_LE(std::abs(value - wanted), c.reach) << value << " against " << wanted;
                if (c.minutes) {
                    // If the hour could differ too, a child could find the answer without reading
                    // the minute hand.
                    EXPECT_EQ(choice->Hour(), asked.m_correctClockMaster->Hour()) << "minute choices share the hour";
                }
            }
            EXPECT_EQ(distinct.size(), asked.m_choiceClockMasters.size());
            EXPECT_EQ(asked.m_clockSpriteMasters.size(), c.choiceCount) << "one face per choice the level offers, shown or not";
            std::set<const ClockSpriteMaster*> faces(asked.m_clockSpriteMasters.begin(), asked.m_clockSpriteMasters.end());
            EXPECT_EQ(faces.size(), asked.m_clockSpriteMasters.size()) << "no face twice in a question";
        }
    }
}

TEST(NumberClockCreator, TheHalfHourFlagAloneDecidesHalfPastAndOnlyTheRightPlaceOfTheTrueClockTellsItsOwnTime) {
    Fixture fixture;
    // Type and flag are crossed on purpose: the type that speaks of a half comes with the flag
    // off, and the plain hour type with the flag on. A creator that went by the type's name would
    // fail both cases.
    for (const auto& [type, half] : {std::pair{"HOUR_HALF", false}, std::pair{"HOUR", true}}) {
        SCOPED_TRACE(type);
        SetupDataCreator1 creator;
        creator.m_masterTable = fixture.Write(std::string("nc_half_") + type, "[" + Level(3, type, "[2, 3, 4, 5, 6]", half) + "]");
        creator.m_spriteMasterTable = kSprites;
        for (int draw = 0; draw < 30; ++draw) {
            const SetupData1 asked = creator.Create(Question(fixture, "number_clock_analog_1"));
            // The pairs are read by the same index as the choices below, so equal lengths come
            // first.
            ASSERT_EQ(asked.m_pairClockMasters.size(), asked.m_choiceClockMasters.size());
            for (size_t i = 0; i < asked.m_choiceClockMasters.size(); ++i) {
                EXPECT_EQ(asked.m_choiceClockMasters[i]->IsHalfHour(), half);
                EXPECT_EQ(asked.m_choiceClockMasters[i]->Minute(), half ? 30 : 0);
                // Checks both directions at once. With m_correctIndex 1, pair 1 must be the very
                // clock of choice 1, while pairs 0 and 2 must differ from theirs. A second match
                // would give the question two right answers.
                EXPECT_EQ(asked.m_pairClockMasters[i] == asked.m_choiceClockMasters[i], static_cast<int>(i) == asked.m_correctIndex)
                    << "the label matches its face on the right button only";
            }
        }
    }
}

// --- screens ----------------------------------------------------------------------------------------------

struct Screen {
    // Carries the board with its engine and host, so each opened screen has its own answers and
    // titles.
    Fixture fixture;
    // Screen has no destructor that removes this node, so the tests destroy it themselves once
    // they are done with it.
    Platform::Node* root = nullptr;
    // Keeps what the setup returned for as long as the screen object exists.
    ComprehensionTestWorkPatternSetupReturnData forced;
};

// The shipped template of a level, its creator pointed at levelRows when given.
std::unique_ptr<Screen> Open(const std::string& templateName, const std::string& levelId, const std::string& levelRows = "",
                             ComprehensionTestResultPtr review = nullptr, Screen* reuse = nullptr) {
    auto screen = std::make_unique<Screen>();
    Screen& s = reuse ? *reuse : *screen;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/" + templateName);
    // A step that fails in here returns null instead of asserting, and the caller's ASSERT_NE then
    // stops the test.
    if (!asset) return nullptr;
    s.root = Platform::Instantiate(asset->Get());
    auto* creator = s.root->GetComponentInChildren<SetupDataCreator1>(true);
    if (!creator) return nullptr;
    // Has to happen before SetupAsync, which draws the question; a later change would leave the
    // question drawn from the shipped rows.
    if (!levelRows.empty()) creator->m_masterTable = levelRows;
    // The templates use different controller classes, so the component is reached through the
    // interface they share. The cast gives null when the component does not implement it.
    auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(s.root->GetComponent<Platform::Component>());
    if (!controller) return nullptr;
    // Emptied before the setup, so a title found afterwards was set by this question.
    s.fixture.board.host.titleText.clear();
    // The level's row, as the level host hands it over.
    ComprehensionTestWorkPatternSetupData question = ComprehensionTestSupport::WithShippedRow(Question(s.fixture, levelId, std::move(review)));
    auto setup = controller->SetupAsync(question);
    // The setup finishes only while the engine runs, so the engine is driven until then or until
    // the limit is used up. The result is read after that and not before.
    if (!s.fixture.board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return nullptr;
    s.forced = setup.GetResult();
    return screen;
}

// Tries the three core kinds in turn and skips a core that holds no question. The reference leads
// to data behind the controller, so the tests copy it; one of them goes on comparing after the
// screen has been destroyed. With no question at all it throws, which ends the test at once.
const SetupData1& Asked(Platform::Node* root) {
    for (auto* core1 : root->GetComponentsInChildren<NumberClockCoreController1>(true))
        if (core1->Question()) return *core1->Question();
    for (auto* core2 : root->GetComponentsInChildren<NumberClockCoreController2>(true))
        if (core2->Question()) return *core2->Question();
    for (auto* core5 : root->GetComponentsInChildren<NumberClockCoreController5>(true))
        if (core5->Question()) return *core5->Question();
    throw std::runtime_error("no question on screen");
}

// A missing node or text component gives an empty string, so the comparison in the caller reports
// a mismatch and nothing is read through a null pointer.
std::string TextOf(Platform::Node* node) {
    Platform::Node* label = node->Find("Time");
    const auto* text = label ? label->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? std::string(text->text()) : std::string();
}

// Taps one button and then a second while input is blocked, and expects a single answer. An ASSERT
// in here leaves only this function, so callers must check the answers again before they read
// them.
void TapAndSettle(Screen& s, Platform::Node* target, Platform::Node* other) {
    target->GetComponent<ButtonEvent>()->Click();
    // The block has to be up as soon as the click returns, with no engine step in between, or the
    // second tap could count.
    EXPECT_TRUE(TapBlocker::IsBlock());
    other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
    ASSERT_TRUE(s.fixture.board.engine.RunUntil([&] { return !s.fixture.board.host.answers.empty(); }, 200'000));
    // The extra steps come after the first answer so that a late second one has time to arrive
    // before the count is taken, and so that the block can be lifted.
    s.fixture.board.engine.Step(120);
    EXPECT_EQ(s.fixture.board.host.answers.size(), 1u) << "one answer per question";
    EXPECT_FALSE(TapBlocker::IsBlock());
}

// Plays the find-the-clock screen on a table of its own, then rebuilds the question from a stored
// result. Six choices reach five hours, and 8 - 3 = 5, so all three clocks appear whichever hour
// is asked.
TEST(NumberClockLevels, FindTheClockWithHoursThreeFiveAndEightShowsThreeDifferentClocksAndAReviewRebuildsThemInOrder) {
    Fixture rows;
    // Six choices reach every listed hour from any of them; the minutes are no part of an hour question.
    const std::string levels = rows.Write("nc_three_clocks", "[" + Level(6, "HOUR", "[3, 5, 8]", false, "[0, 30]") + "]");
    for (int draw = 0; draw < 3; ++draw) {
        auto screen = Open("NumberClockAnalogController1", "number_clock_analog_1", levels);
        ASSERT_NE(screen, nullptr);
        const SetupData1 asked = Asked(screen->root);
        const std::vector<Platform::Node*> buttons = NumberClockFinders::Choices(screen->root);
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(Hours(asked.m_choiceClockMasters), (std::set<int>{3, 5, 8}));
        int asking = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            // A clockwise turn is a negative z, so the angle is negated and brought into the range
            // from 0 up to 360. For 8 o'clock a z of 120 or of -240 both give 240, which is 30
            // times 8. Hour 12 counts as 0, hence the remainder by 12 on the expected side.
            const auto* clock = buttons[i]->GetComponent<ClockWithNumberButton>()->Clock()->Clock();
            // The hour hand turns 30 degrees an hour.
            EXPECT_NEAR(std::fmod(-clock->ShortHand()->GetNode()->LocalEulerAngles().z + 360.0f, 360.0f),
                        30.0f * static_cast<float>(asked.m_choiceClockMasters[i]->Hour() % 12), 0.5f);
            // Counts the choices that are the asked clock itself; exactly one may be.
            asking += asked.m_choiceClockMasters[i] == asked.m_correctClockMaster ? 1 : 0;
        }
        EXPECT_EQ(asking, 1);
        const auto& host = screen->fixture.board.host;
        EXPECT_NE(host.titleText.find("<style=em>" + asked.m_correctClockMaster->Text() + "</style>"), std::string::npos) << host.titleText;
        EXPECT_NE(host.titleText.find("どれ"), std::string::npos) << "three clocks: the many-choice title";
        // front() on an empty list is undefined, so the emptiness check must stop the test and not
        // merely report.
        ASSERT_FALSE(host.titleVoices.empty());
        EXPECT_EQ(host.titleVoices.front(), asked.m_correctClockMaster->VoiceFileNames().front()) << "the asked time speaks first";

        // The review shows the stored question: the same clocks in the same order.
        const auto stored = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_clock_analog_1", WorkType::KAZU, 1, false), false,
                                                                 asked, (asked.m_correctIndex + 1) % 3);
        // The stored result was made from the copied question with a wrong tap: the next place,
        // where 2 goes round to 0. The first screen goes away before the second opens, and the
        // copy stays usable.
        Platform::DestroyImmediate(screen->root);
        auto again = Open("NumberClockAnalogController1", "number_clock_analog_1", levels, stored);
        ASSERT_NE(again, nullptr);
        const SetupData1 reviewed = Asked(again->root);
        // The vectors compare element by element and by pointer, so the review must bring back the
        // same clock objects in the same order, not just equal hours.
        EXPECT_EQ(reviewed.m_choiceClockMasters, asked.m_choiceClockMasters);
        EXPECT_EQ(reviewed.m_clockSpriteMasters, asked.m_clockSpriteMasters);
        EXPECT_EQ(reviewed.m_correctIndex, asked.m_correctIndex);
        Platform::DestroyImmediate(again->root);
    }
}

TEST(NumberClockLevels, TwoClocksInReachTakeTheTwoWayTitleAndALoneClockIsShownAlone) {
    Fixture rows;
    struct Case {
        const char* name;
        std::string row;
        size_t buttons;
        const char* word;
    };
    // Four choices reach three hours, so 2 and 3 appear together. Two choices reach one hour, and
    // 9 is seven away from 2, so the asked clock stands alone and takes the same title as a
    // question with many clocks.
    const Case cases[]{{"two in reach", Level(4, "HOUR", "[2, 3]"), 2, "どちら"}, {"none in reach", Level(2, "HOUR", "[2, 9]"), 1, "どれ"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = Open("NumberClockAnalogController1", "number_clock_analog_1", rows.Write("nc_two_" + std::to_string(n++), "[" + c.row + "]"));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(NumberClockFinders::Choices(screen->root).size(), c.buttons);
        EXPECT_NE(screen->fixture.board.host.titleText.find(c.word), std::string::npos) << screen->fixture.board.host.titleText;
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find("number_clock_analog_1");
        ASSERT_NE(row, nullptr);
        // The asked time is spoken first, so it is the last voice that tells the two forms of the
        // title apart.
        const std::string twoWayVoice = row->Title("two").voices.back();
        // Compares two truth values, so the two-way voice must be heard with two clocks and must
        // be absent with one.
        EXPECT_EQ(screen->fixture.board.host.titleVoices.back() == twoWayVoice, c.buttons == 2);
        Platform::DestroyImmediate(screen->root);
    }
}

// Each screen answered right and wrong: the report carries the tapped index, the labels show what the kind shows.
TEST(NumberClockLevels, EveryScreenReportsTheTappedPlaceAndShowsItsTimes) {
    // Three question kinds in both face styles, each opened twice because a screen takes one
    // answer per question.
    for (const char* name : {"NumberClockAnalogController1", "NumberClockDigitalController1", "NumberClockAnalogController2", "NumberClockDigitalController2",
                             "NumberClockAnalogController5", "NumberClockDigitalController5"}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(name) + (right ? " right" : " wrong"));
            std::string levelId;
            // Finds the level through its template name, so no ids are repeated here. A template
            // no level uses leaves the id empty and stops the test.
            for (const ComprehensionTestMaster* level : FamilyLevels())
                if (level->TemplateName() == name) levelId = level->ComprehensionTestId();
            ASSERT_FALSE(levelId.empty());
            auto screen = Open(name, levelId);
            ASSERT_NE(screen, nullptr);
            const SetupData1 asked = Asked(screen->root);
            const std::vector<Platform::Node*> choices = NumberClockFinders::Choices(screen->root);
            ASSERT_EQ(choices.size(), asked.m_choiceClockMasters.size());
            const std::string kind(name);
            for (size_t i = 0; i < choices.size(); ++i) {
                // The digit at the end of the template name tells the kind. Kind 2 labels its
                // buttons with the choices' own times, and kind 5 with the pairs' times, which
                // match the face only at the right place. For kind 1 no label is compared.
                if (kind.ends_with("2")) {
                    EXPECT_EQ(TextOf(choices[i]), asked.m_choiceClockMasters[i]->Text());
                } else if (kind.ends_with("5")) {
                    EXPECT_EQ(TextOf(choices[i]), asked.m_pairClockMasters[i]->Text()) << "the label is the pair's time";
                }
            }
            EXPECT_FALSE(screen->fixture.board.host.titleText.empty());
            // Both buttons are looked up before any tap, while the question is still on screen.
            // These levels must offer at least two clocks, since a lone one would leave no wrong
            // button.
            Platform::Node* target = NumberClockFinders::Choice(screen->root, right);
            Platform::Node* other = NumberClockFinders::Choice(screen->root, !right);
            ASSERT_TRUE(target && other);
            TapAndSettle(*screen, target, other);
            // Repeated here because a failed ASSERT inside TapAndSettle does not end this test,
            // and the next line reads the first answer.
            ASSERT_FALSE(screen->fixture.board.host.answers.empty());
            const auto& reported = screen->fixture.board.host.answers[0];
            EXPECT_EQ(reported.type, right ? R::CORRECT : R::INCORRECT);
            const size_t index = static_cast<size_t>(reported.result->ChoiceIndex());
            // Turns the reported index back into a button and compares nodes, which proves that
            // the index follows the order on screen.
            EXPECT_EQ(choices.at(index), target) << "the index of the tapped button";
            Platform::DestroyImmediate(screen->root);
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(NumberClockResultCells, EachCellShowsItsClockAndTimeAndATapOpensTheQuestionsClocks) {
    ComprehensionTestSupport::Board board;
    const Tables tables = LoadTables(kLevels, kSprites);
    const auto faces = FacesOf(tables.sprites->All(), false);
    // An empty owner together with a raw pointer makes a shared pointer that points but owns
    // nothing. The clocks belong to the master table, and an ordinary shared pointer would delete
    // them.
    const std::vector<ClockPtr> choices{ClockPtr(std::shared_ptr<void>(), ClockMasterTable::FindByHour(3, false)),
                                        ClockPtr(std::shared_ptr<void>(), ClockMasterTable::FindByHour(4, false)),
                                        ClockPtr(std::shared_ptr<void>(), ClockMasterTable::FindByHour(5, false))};
    // Place 1 repeats the pointer of the choice, as in a drawn question where only the right place
    // pairs with itself. Hours 9 and 11 occur in no choice, so a label taken from the pairs can be
    // told from one taken from the choices.
    const std::vector<ClockPtr> pairs{ClockPtr(std::shared_ptr<void>(), ClockMasterTable::FindByHour(9, false)), choices[1],
                                      ClockPtr(std::shared_ptr<void>(), ClockMasterTable::FindByHour(11, false))};
    // The correct index is 1, so 4 o'clock is the asked time.
    const SetupData1 question(1, choices, pairs, {faces[0], faces[1], faces[2]});
    // A wrong tap, on 5 o'clock, so that a cell mixing up the asked and the tapped clock shows the
    // wrong hour or label.
    const int tapped = 2;
    struct Case {
        const char* cell;
        int hour;          // the face's hour
        std::string name;  // the label
    };
    // The first cell shows the tapped face, 5, with the asked time, 4, as its label. The second
    // turns this round: the asked face, 4, with the tapped time, 5. The third shows the tapped
    // face, 5, with the label that stood beside it, the pair's 11.
    const Case cases[]{{"NumberClockAnalogResultCell1", 5, choices[1]->Text()},
                       {"NumberClockAnalogResultCell2", 4, choices[2]->Text()},
                       {"NumberClockAnalogResultCell3", 5, pairs[2]->Text()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A new screen for each cell, so the single dialog counted below can only come from this
        // cell's tap.
        ComprehensionTestSupport::CellScreen screen;
        const auto result = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_clock_analog_1", WorkType::KAZU, 2, false), false,
                                                                 question, tapped);
        Platform::Node* cell = screen.Cell(c.cell, result);
        ASSERT_NE(cell, nullptr);
        const auto* text = cell->Find("Name")->GetComponent<Platform::Text>();
        EXPECT_EQ(text->text(), c.name);
        auto* shortHand = cell->Find("Clock/ShortHand");
        ASSERT_NE(shortHand, nullptr);
        // The same angle sum as in the level test; the hours here are 4 and 5, so 12 needs no
        // special care.
        EXPECT_NEAR(std::fmod(-shortHand->LocalEulerAngles().z + 360.0f, 360.0f), 30.0f * static_cast<float>(c.hour), 0.5f);
        Platform::UITestInput::Tap(cell);
        // The engine has to run after the tap before the dialog is looked for.
        screen.screen.engine->Step(90);
        // The dialog is searched for under the dialog parent, not under the cell that opened it.
        auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
        ASSERT_EQ(dialogs.size(), 1u) << "a tap opens the dialog";
        // Must hold before the loop, which reads the names by the index of the choices.
        ASSERT_EQ(dialogs[0]->Names().size(), choices.size());
        for (size_t i = 0; i < choices.size(); ++i) EXPECT_EQ(dialogs[0]->Names()[i]->text(), choices[i]->Text()) << "the choices, in order";
    }
    // A record of another family fails with the cast error.
    ComprehensionTestSupport::CellScreen screen;
    // The payload is a string where the cell expects a SetupData1, while the level id is a valid
    // one, so the failure comes from the payload's type. It surfaces while the cell is being
    // built, before any tap.
    const auto foreign = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_clock_analog_1", WorkType::KAZU, 2, false), false, std::string("7"), 0);
    EXPECT_THROW(screen.Cell("NumberClockAnalogResultCell1", foreign), Platform::InvalidCastException);
}

}  // namespace
}  // namespace MyProject
