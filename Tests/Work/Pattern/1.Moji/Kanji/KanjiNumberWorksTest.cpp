// The counted-picture and number-panel kanji number works on their shipped templates and rows: how many pictures stand
// on which grid and scale, the numbers taps give them, the counter word of the counter work (and the
// counters refused for want of a counting picture), and the choice work's near wrong numbers, a wrong
// tap and the right one; a screenshot of each work.
#include <glm/geometric.hpp>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Work/Common/CommonLayout/DrawnLayout.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Platform/Core/Engine.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiNumberFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber2/KanjiNumber2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber3/KanjiNumber3Controller.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber5/KanjiNumber5Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber6/KanjiNumber6Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber7/KanjiNumber7Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiNumber::KanjiOf;
using Kanji::KanjiNumber::KanjiNumber2::KanjiNumber2Controller;
using Kanji::KanjiNumber::KanjiNumber3::KanjiNumber3Controller;
using Kanji::KanjiNumber::KanjiNumber5::KanjiNumber5Controller;

// The reading of a number's kanji numeral, from its kanji_word row.
std::string NumeralWordReading(int number) {
    // Only the first kanji's ruby is read, which is the whole reading because the numerals 1 to 10
    // are each written with one kanji. A missing ruby gives an empty string instead of throwing.
    return Kanji::KanjiNumber::KanjiNumber6::NumeralWord(number).KanjiRubyDatas().front().Ruby().value_or("");
}

// One opened number work together with the shipped row it was set up from. Open must run before
// the other methods, since they read the placed task. The row stays a member so that a test can
// still ask it for its title after setup and compare that with what the work played.
struct Board : KanaCoreTest::KanaCoreBoard {
    template <class TController>
    TController* Open(const char* templatePath, const char* rowId, int number) {
        // The order matters: the row must exist before Attach can add it to the setup data, and
        // the controller must be placed before its setup can be awaited. Opening again on the same
        // board would replace the row held from the first time.
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(rowId);
        auto* controller = Place<TController>(templatePath);
        Await(controller->SetupAsync(shipped->Attach(SetupData(number))));
        return controller;
    }
    // Collects the pictures the child can see. Those inactive, themselves or through a parent, are
    // left out, so the size is the count shown and an index refers to shown pictures alone.
    std::vector<SpriteButtonWithNumberSimple*> Pictures() const {
        std::vector<SpriteButtonWithNumberSimple*> out;
        for (SpriteButtonWithNumberSimple* picture : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>())
            if (picture->GetNode()->ActiveInHierarchy()) out.push_back(picture);
        return out;
    }
    // The number is read from the text mesh on the picture's own number effect, so it tells what a
    // tap wrote there and not where the picture stands in the list.
    std::string NumberShownOver(SpriteButtonWithNumberSimple* picture) const {
        return picture->NumberEffect()->GetNode()->GetComponent<Platform::TextMesh>()->text();
    }
    // Draws all strokes of the field's current spline group by way of the board's engine, so the
    // group must already be set up when this is called.
    void Trace(TraceComponent& trace) { SplineFigureTest::TraceEveryStroke(engine, *trace.m_splineGroupRenderer.Get()); }

    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

using CommonLayoutTest::DrawnLayout;

// Opens two works on both sides of the count where the grid changes. In work 2, 9 pictures keep
// full scale in 3 by 3 while 10 need 4 by 3 at 0.75; in work 5, 6 fit 3 by 2 at full scale while 7
// already take up to 4 by 3 at 0.75.
TEST(KanjiNumberPictures, TheCountOfPicturesSetsTheirGridAndScaleAndTheTracedKanji) {
    struct Case {
        const char* templatePath;
        const char* rowId;
        int number;
        int columns, rows;
        float scale;
    };
    // The expected columns and rows are upper limits, while the scale is an exact value. With 7
    // pictures a layout of fewer than 4 columns or 3 rows would still pass, but a scale other than
    // 0.75 would not.
    for (const Case& c : {Case{"Work/KanjiNumber2", "kanji_number_2_1", 10, 4, 3, 0.75f}, Case{"Work/KanjiNumber2", "kanji_number_2_1", 9, 3, 3, 1.0f},
                          Case{"Work/KanjiNumber5", "kanji_number_5_1", 6, 3, 2, 1.0f}, Case{"Work/KanjiNumber5", "kanji_number_5_1", 7, 4, 3, 0.75f}}) {
        SCOPED_TRACE(std::string(c.rowId) + " " + std::to_string(c.number));
        Board board;
        // The controller class is a template argument, fixed at compile time, so the row id picks
        // between two calls. A case for a third work needs its own branch here, or it would be
        // opened as work 5.
        if (std::string(c.rowId) == "kanji_number_2_1") board.Open<KanjiNumber2Controller>(c.templatePath, c.rowId, c.number);
        else board.Open<KanjiNumber5Controller>(c.templatePath, c.rowId, c.number);
        ASSERT_EQ(board.Pictures().size(), static_cast<size_t>(c.number));
        // The layout is asked for after Open, since setup is what draws it, and the null check has
        // to stop the test before the layout is read below.
        const CommonLayoutMaster* layout = DrawnLayout();
        ASSERT_NE(layout, nullptr);
        EXPECT_LE(layout->Column(), c.columns) << layout->FileName();
        EXPECT_LE(layout->Row(), c.rows) << layout->FileName();
        EXPECT_FLOAT_EQ(board.task->Find("Pictures")->LocalScale().x, c.scale);
        auto* trace = board.task->GetComponentInChildren<TraceComponent>();
        ASSERT_NE(trace, nullptr);
        EXPECT_GT(trace->m_splineGroupRenderer->GetSplineGroup()->NumberOfSplines(), 0) << "the field shows the strokes of " << KanjiOf(c.number);
        // The picture's voice, then the row's header voice.
        const std::vector<std::string>& voices = board.host->title.voiceFileNames;
        // Exactly two voices are required before either is indexed. The title is then built again
        // from the same shipped row, and its last voice must equal the second one played.
        ASSERT_EQ(voices.size(), 2u);
        EXPECT_FALSE(voices[0].empty());
        EXPECT_EQ(voices[1], board.shipped->Title({{"name", "", "picture"}}).voices.back());
    }
}

// Numbers follow the order of first taps and not the places of the pictures. Tapping indexes 4, 4,
// 0, 2 gives picture 4 one, leaves it at one on the second tap, then gives picture 0 two and
// picture 2 three.
TEST(KanjiNumberPictures, ATapGivesAPictureTheNextNumberOnceAndTheSameOnALaterTap) {
    Board board;
    board.Open<KanjiNumber2Controller>("Work/KanjiNumber2", "kanji_number_2_1", 5);
    const auto pictures = board.Pictures();
    ASSERT_EQ(pictures.size(), 5u);
    // The comma joins the tap and the steps into one loop body, so each tap gets 20 steps to take
    // effect before the next one. Without them the taps would follow each other with no frame
    // between.
    for (size_t tapped : {4u, 4u, 0u, 2u}) board.TapNode(pictures[tapped]->GetNode()), board.engine.Step(20);
    EXPECT_EQ(board.NumberShownOver(pictures[4]), KanjiOf(1)) << "tapped twice, still the first";
    EXPECT_EQ(board.NumberShownOver(pictures[0]), KanjiOf(2));
    EXPECT_EQ(board.NumberShownOver(pictures[2]), KanjiOf(3)) << "the third new picture tapped shows three wherever it stands";
    EXPECT_TRUE(board.host->answers.empty()) << "counting is no answer";
}

// Follows the counter word from a coloured circle with an ending to the traced numeral with the
// same ending. With 3 asked, the circle's place is taken by the kanji for three and the rest of
// the word must stay unchanged.
TEST(KanjiNumberPictures, TheCounterWordTakesTheTracedKanjiInRedAndTheTaskIsAnsweredOnce) {
    Board board;
    auto* controller = board.Open<KanjiNumber5Controller>("Work/KanjiNumber5", "kanji_number_5_1", 3);
    // The text has to be copied before the trace, because tracing rewrites this same mesh and the
    // ending could not be cut out of it afterwards.
    const std::string shown = controller->m_wordText->text();
    const std::string circle = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, controller->m_circleMark);
    ASSERT_FALSE(controller->m_circleMark.empty()) << "the template gives the circle";
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means that the word begins with the tagged circle. The suffix below relies on this when it
    // cuts off the circle's length.
    ASSERT_EQ(shown.rfind(circle, 0), 0u) << shown;
    const std::string suffix = shown.substr(circle.size());
    EXPECT_FALSE(suffix.empty()) << "the counter's ending stands after the circle";
    board.Trace(*controller->m_traceComponent.Get());
    board.engine.Step(2);
    // The finished word is compared whole, so no colour tag may be left in it. Red comes from the
    // mesh's own colour, unlike the aqua of the circle, which is a tag inside the text.
    EXPECT_EQ(controller->m_wordText->text(), KanjiOf(3) + suffix);
    EXPECT_EQ(controller->m_wordText->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_TRUE(board.UntilAnswers(1, 1200));
    // Comparing the whole list shows that the trace was judged right and was reported a single
    // time, with no miss before it.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(KanjiNumberPictures, EveryCounterOfTheRowHasACountingPictureAndOneWithoutIsRefused) {
    Board board;
    // The row is loaded without opening a work, because CheckCounters needs nothing but an id for
    // its message and the list of counters.
    const TestSupport::ShippedWorkRow shipped("kanji_number_5_1");
    const std::vector<int>& counters = shipped.Row().Ints("counters");
    EXPECT_NO_THROW(KanjiNumber5Controller::CheckCounters("kanji_number_5_1", counters));
    // 回 (11) counts no picture: listed, it is refused naming it.
    std::vector<int> withKai = counters;
    withKai.push_back(11);
    // The exception is caught by hand because its message matters too: it must carry the id passed
    // in and the number of the refused counter. The failure after the call reports the case where
    // nothing is thrown.
    try {
        KanjiNumber5Controller::CheckCounters("counted", withKai);
        ADD_FAILURE() << "a counter without a counting picture accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("counted: counter 11 has no counting picture"), std::string::npos) << e.what();
    }
    // A row that lists no counter at all is refused with the same exception type, so an empty list
    // does not pass as a list without faults.
    EXPECT_THROW(KanjiNumber5Controller::CheckCounters("counted", {}), Platform::InvalidOperationException);
}

// NearNumbers gives the numbers up to 3 away on either side, in rising order, without the task's
// own number and without leaving 1 to 10. For 5 that is 2, 3, 4, 6, 7, 8; for 1 nothing lies
// below, so 2, 3, 4 remain, and for 10 just 7, 8, 9.
TEST(KanjiNumberPictures, TheWrongNumbersOfTheChoiceAndCardWorksLieNearTheTasks) {
    struct Case {
        int number;
        std::vector<int> wrong;
    };
    for (const Case& c : {Case{1, {2, 3, 4}}, Case{10, {7, 8, 9}}, Case{5, {2, 3, 4, 6, 7, 8}}})
        EXPECT_EQ(Kanji::KanjiNumber::NearNumbers(c.number, 3), c.wrong) << c.number;
}

// The tracing and panel works may count every picture the number works use, the second picture of
// a group as well as the first.
TEST(KanjiNumberPictures, EveryPictureOfTheNumberWorksMayBeCountedEachOfAGroupToo) {
    // The scope is declared first and lives to the end of the test, as both the counted list and
    // the walk over the sprite table below depend on the shipped tables.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    const std::vector<const CommonSpriteMaster*> counted = Kanji::KanjiNumber::CountedPictures();
    std::set<std::string> groups;
    int later = 0;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        // Membership is tested by address, so CountedPictures has to return pointers to the
        // table's own rows. Copies with equal contents would not be found here.
        const bool isCounted = std::find(counted.begin(), counted.end(), &row) != counted.end();
        // The comparison works both ways: a row marked for number works must be in the list, and a
        // row without the mark must be absent from it.
        EXPECT_EQ(isCounted, row.IsUseWorkNumber()) << row.CommonSpriteId();
        // The insert fails when the group has been met before, so this counts number pictures that
        // are not the first row of their group. Were there none, the loop above would prove
        // nothing about later pictures of a group.
        if (!groups.insert(row.CommonSpriteGroupId()).second && row.IsUseWorkNumber()) ++later;
    }
    EXPECT_GT(later, 0) << "the shipped table has a group of two number pictures";
}

// Plays a miss and then the right answer on the same buttons. The pointers are taken before the
// first tap and used again after it, so the second answer also shows that the miss did not replace
// the buttons.
TEST(KanjiNumberPictures, AWrongKanjiIsOneMissThatKeepsTheButtonsAndTheRightOneCountsAndAnswers) {
    Board board;
    auto* controller = board.Open<KanjiNumber3Controller>("Work/KanjiNumber3", "kanji_number_3_1", 1);
    ASSERT_EQ(board.Pictures().size(), 1u);
    // The scale sits on the parent of the sprite's node, not on the picture's own node. Index 1 is
    // the second entry of the controller's list.
    EXPECT_FLOAT_EQ(board.Pictures()[0]->SpriteRenderer()->GetNode()->Parent()->LocalScale().x, controller->m_spriteScales[1])
        << "one to five pictures take the second scale";
    KanjiRubyButton* right = nullptr;
    KanjiRubyButton* wrong = nullptr;
    int shown = 0;
    for (KanjiRubyButton* button : board.task->GetComponentsInChildren<KanjiRubyButton>()) {
        if (!button->GetNode()->ActiveInHierarchy()) continue;
        ++shown;
        // The button's text is searched for a numeral and not compared with one, so it may hold
        // more than the bare kanji. A button counts as near when any numeral from 1 to 4 occurs in
        // it.
        const std::string text = button->Texts().at(0)->text();
        bool near = false;
        for (int n = 1; n <= 4; ++n) near |= text.find(KanjiOf(n)) != std::string::npos;
        EXPECT_TRUE(near) << text << " is no numeral of 1 to 4";
        (text.find(KanjiOf(1)) != std::string::npos && text.find(KanjiOf(10)) == std::string::npos ? right : wrong) = button;
    }
    EXPECT_EQ(shown, 3);
    // Both pointers must be set before the taps. Of the wrong buttons the last one in the loop is
    // kept, which is enough because one miss is all the test needs.
    ASSERT_TRUE(right && wrong);
    board.TapNode(wrong->GetNode());
    // The next tap has to wait until the board takes input again after the miss, and the answer
    // list is read at that point, while it holds the miss alone.
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.TapNode(right->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

using Kanji::KanjiNumber::KanjiNumber6::KanjiNumber6Controller;
using Kanji::KanjiNumber::KanjiNumber6::NumberPanel;
using Kanji::KanjiNumber::KanjiNumber7::KanjiNumber7Controller;

// Adds lookups by number to the board, so the panel tests can name a panel or a button by what it
// shows and do not depend on the order in which the work places them.
struct PanelBoard : Board {
    // The panels shown, by the number each shows.
    std::map<int, NumberPanel*> Panels() const {
        // Two panels showing the same number would share one key, so a map of ten entries means
        // ten different numbers. A shown panel whose text does not start with a number makes stoi
        // throw and fails the test.
        std::map<int, NumberPanel*> out;
        for (NumberPanel* panel : task->GetComponentsInChildren<NumberPanel>())
            if (panel->GetNode()->ActiveInHierarchy()) out[std::stoi(panel->m_numberText->text())] = panel;
        return out;
    }
    // Returns the first shown button whose text contains the numeral, or null when the number is
    // not offered. The scenario uses that null to find out which wrong numbers were drawn.
    KanjiRubyButton* ButtonOf(int number) const {
        for (KanjiRubyButton* button : task->GetComponentsInChildren<KanjiRubyButton>())
            if (button->GetNode()->ActiveInHierarchy() && button->Texts().at(0)->text().find(KanjiOf(number)) != std::string::npos) return button;
        return nullptr;
    }
};

// The panel work's scenario: ten panels in reading order, the asked one behind "？"; with 10, ten
// pictures in rows of four; a wrong kanji is one miss and "？" stays; the right one fills the panel with
// the kanji and its reading in red, and the task is answered once.
TEST(KanjiNumberPanels, KanjiNumber6Scenario) {
    PanelBoard board;
    board.Open<KanjiNumber6Controller>("Work/KanjiNumber6", "kanji_number_6_1", 10);
    const auto panels = board.Panels();
    ASSERT_EQ(panels.size(), 10u) << "the template's KanjiNumber6::NumberPanel copies";
    // Panels 1 and 6 serve as the reference for the two columns, and the other panels are measured
    // against them.
    const glm::vec3 one = panels.at(1)->GetNode()->LocalPosition(), six = panels.at(6)->GetNode()->LocalPosition();
    // Each turn checks both columns at once. With n at 2, panel 2 shares the x of panel 1 and
    // stands lower, and panel 7 shares the x of panel 6; the last turn, 5, reaches panel 10.
    for (int n = 2; n <= 5; ++n) {
        EXPECT_FLOAT_EQ(panels.at(n)->GetNode()->LocalPosition().x, one.x);
        EXPECT_LT(panels.at(n)->GetNode()->LocalPosition().y, panels.at(n - 1)->GetNode()->LocalPosition().y) << n << " stands under " << n - 1;
        EXPECT_FLOAT_EQ(panels.at(n + 5)->GetNode()->LocalPosition().x, six.x);
    }
    EXPECT_LT(one.x, six.x);
    EXPECT_FLOAT_EQ(one.y, six.y) << "1 and 6 head their columns";
    // The mesh of the hidden panel is kept from here on, since the same object is read again after
    // the wrong tap and after the right one.
    Platform::TextMesh* question = panels.at(10)->KanjiText();
    EXPECT_EQ(question->text(), "？");
    for (int n = 1; n <= 9; ++n) EXPECT_NE(panels.at(n)->KanjiText()->text().find(KanjiOf(n)), std::string::npos) << n;

    const auto pictures = board.Pictures();
    ASSERT_EQ(pictures.size(), 10u);
    // Pictures are grouped by height. Rounding to hundredths keeps tiny float differences from
    // splitting one row into several keys. Ten pictures with at most 4 in a row must give three
    // rows, such as 4, 4 and 2.
    std::map<float, int> perRow;
    for (SpriteButtonWithNumberSimple* picture : pictures) ++perRow[std::round(picture->GetNode()->LocalPosition().y * 100.0f)];
    EXPECT_EQ(perRow.size(), 3u);
    for (const auto& [y, count] : perRow) EXPECT_LE(count, 4);

    KanjiRubyButton* right = board.ButtonOf(10);
    ASSERT_NE(right, nullptr);
    KanjiRubyButton* wrong = nullptr;
    // Which wrong numbers are offered varies, so 1 to 9 are tried in turn and the search stops at
    // the first one that has a button.
    for (int n = 1; n <= 9 && !wrong; ++n) wrong = board.ButtonOf(n);
    ASSERT_NE(wrong, nullptr) << "two of 1 to 9 are offered beside 10";
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(question->text(), "？");
    board.TapNode(right->GetNode());
    // Two steps are enough for the panel to change. It is checked here, ahead of the wait for the
    // answer, so the fill must follow the tap promptly.
    board.engine.Step(2);
    EXPECT_NE(question->text().find(KanjiOf(10)), std::string::npos);
    EXPECT_NE(question->text().find(NumeralWordReading(10)), std::string::npos) << "with its reading";
    EXPECT_EQ(question->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_TRUE(board.UntilAnswers(2, 1500));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

// The traced counterpart of the panel work: the hidden panel is found by its number, 4, and must
// change within two steps of the last stroke, before the answer is waited for.
TEST(KanjiNumberPanels, TracingTheAskedKanjiFillsItsPanelInRed) {
    PanelBoard board;
    auto* controller = board.Open<KanjiNumber7Controller>("Work/KanjiNumber7", "kanji_number_7_1", 4);
    Platform::TextMesh* question = board.Panels().at(4)->KanjiText();
    EXPECT_EQ(question->text(), "？");
    board.Trace(*controller->m_traceComponent.Get());
    board.engine.Step(2);
    EXPECT_NE(question->text().find(KanjiOf(4)), std::string::npos);
    EXPECT_EQ(question->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

// A work is opened first because the placing needs a real panel to copy, which the controller
// holds. Nine colours are then passed for the ten panels, and the call must throw instead of
// leaving a panel without a colour.
TEST(KanjiNumberPanels, FewerThanTenColoursAreRefused) {
    PanelBoard board;
    auto* controller = board.Open<KanjiNumber7Controller>("Work/KanjiNumber7", "kanji_number_7_1", 1);
    EXPECT_THROW(Kanji::KanjiNumber::KanjiNumber6::PlaceNumberPanels(controller->m_numberPanelSource.Get(), {3, 1.5f},
                                                                   std::vector<Platform::Color>(9, Platform::Color{1, 1, 1, 1}), 1),
                 Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// The first task of mission 2 (six pictures where the work shows them) as the child sees it, written to $MYPROJECT_WORK_SHOTS.
void ShootMissionTwo(const char* workId, int pictureCount = 6) {
    // The window comes first, since the picture is read back from its device at the end. An ASSERT
    // that fails in this helper returns from the helper alone, which is enough because each test
    // below does nothing after the call.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(2))) << player.Failure();
    // The task runs for 90 steps before the pictures are counted and the shot is taken, so both
    // see the same moment, some way past the opening.
    player.Step(90);
    int pictures = 0;
    // Each comparison adds 1 for a shown picture and 0 for a hidden one. Works without such
    // pictures pass 0 as the expected count, so for them the check means that none appears.
    for (SpriteButtonWithNumberSimple* picture : player.TaskRoot()->GetComponentsInChildren<SpriteButtonWithNumberSimple>())
        pictures += picture->GetNode()->ActiveInHierarchy();
    EXPECT_EQ(pictures, pictureCount);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
    Platform::Log::SetEcho(true);
}

TEST(KanjiNumberPicturesScreen, TracingTheCount) { ShootMissionTwo("kanji_number_2"); }
TEST(KanjiNumberPicturesScreen, PickingTheCount) { ShootMissionTwo("kanji_number_3"); }
TEST(KanjiNumberPicturesScreen, TracingTheCountWithItsCounter) { ShootMissionTwo("kanji_number_5"); }
TEST(KanjiNumberPicturesScreen, PickingTheHiddenPanelsKanji) { ShootMissionTwo("kanji_number_6"); }
// This work and the one below show no counted pictures, hence the explicit 0 in place of the
// default six.
TEST(KanjiNumberPicturesScreen, TracingTheHiddenPanelsKanji) { ShootMissionTwo("kanji_number_7", 0); }
TEST(KanjiNumberPicturesScreen, TracingTheNumeralBesideItsModel) { ShootMissionTwo("kanji_number_1", 0); }

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// The same-reading drag work with 1: the other cards are two of 2 to 4; a wrong card dropped is one
// miss, the card comes home and can be dragged again; the right one ends the task.
TEST(KanjiNumberSameReading, WrongCardsLieNearTheNumberAndAWrongDropIsOneMissThatLeavesItDraggable) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("kanji_number_4"), MissionNumber(1))) << player.Failure();
    player.Step(90);
    Platform::Node* task = player.TaskRoot();
    ASSERT_EQ(task->Find("Number")->GetComponent<Platform::TextMesh>()->text(), "1") << "mission 1 starts with 1";
    // A set drops repeats, so the size of 3 checked below means three different kanji and not just
    // three cards.
    std::set<std::string> shown;
    DraggableTextCard* wrong = nullptr;
    for (DraggableTextCard* card : task->GetComponentsInChildren<DraggableTextCard>()) {
        if (!card->GetNode()->ActiveInHierarchy()) continue;
        const std::string kanji = card->CharacterText()->text();
        shown.insert(kanji);
        if (kanji != KanjiOf(1)) wrong = card;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown.count(KanjiOf(1)));
    for (const std::string& kanji : shown)
        EXPECT_TRUE(kanji == KanjiOf(1) || kanji == KanjiOf(2) || kanji == KanjiOf(3) || kanji == KanjiOf(4)) << kanji;
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "kanji_number_4_task.png").string());

    ASSERT_NE(wrong, nullptr);
    // The resting place is noted before any drag, because it can no longer be read once the card
    // has been moved.
    const glm::vec3 home = wrong->GetNode()->Position();
    const auto finder = KanjiNumberWorks::DragSameReading();
    ASSERT_TRUE(finder.answer(player, task, false));
    player.Step(90);
    EXPECT_EQ(player.MissCount(), 1);
    // The task root doubles as the sign of progress: while it is the same node the task is still
    // running, and a different one means the player has moved on. The wait after the right card
    // relies on this too.
    EXPECT_EQ(player.TaskRoot(), task);
    EXPECT_NEAR(glm::distance(wrong->GetNode()->Position(), home), 0.0f, 0.05f) << "the wrong card goes home";
    ASSERT_TRUE(finder.answer(player, task, false));
    player.Step(90);
    EXPECT_EQ(player.MissCount(), 2) << "the wrong card can be dragged again, and counts again";
    // The right card is dropped after two misses, and the miss count must still be 2 once the task
    // has ended, so the right answer adds none.
    ASSERT_TRUE(finder.answer(player, task, true));
    EXPECT_TRUE(player.WaitUntil([&] { return player.TaskRoot() != task; }, 600, "the right card did not end the task")) << player.Failure();
    EXPECT_EQ(player.MissCount(), 2);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// The number kanji task table the works on the shared cores read: it holds up at load, and task n asks
// the numeral of n in a word with it, never among its own wrong kanji.
TEST(KanjiNumberContent, TheNumberTasksAskEachTasksNumeralInAWordWithIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto table = WorkKanjiMissionMaster::LoadTableObject("Master/work_kanji_number_1");
    EXPECT_NO_THROW(Kanji::KanjiNumberTables::CheckMissionRows(*table, "work_kanji_number_1"));
    std::set<int> ids;
    // The size is asserted before the first kanji is read, as an empty list could not be indexed.
    // The task id itself is the number asked, so task 3 must ask the kanji for three.
    for (const WorkKanjiMissionMaster& row : *table) {
        ids.insert(row.TaskId());
        ASSERT_EQ(row.Kanjis().size(), 1u);
        EXPECT_EQ(row.Kanjis()[0], KanjiOf(row.TaskId()));
        EXPECT_EQ(std::count(row.IncorrectKanjis().begin(), row.IncorrectKanjis().end(), row.Kanjis()[0]), 0) << row.TaskId();
        EXPECT_FALSE(row.IncorrectKanjis().empty());
    }
    // Gathering the ids in a set makes the order of rows irrelevant: the table must cover 1 to 10
    // without a gap and hold no other id.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace MyProject
