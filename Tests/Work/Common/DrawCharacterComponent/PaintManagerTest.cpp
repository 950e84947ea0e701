// Stroke capture through the touch input: which samples become records, the drawn length, the
// record list's limit and the record text.
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintUtils.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Screen.h"
#include "Base/Scripts/UI/Camera/CameraSize.h"
#include "Tests/Work/Common/DrawCharacterComponent/PaintBoard.h"

namespace MyProject {
namespace {

using PaintTest::Texel;

// Writes a record list as letter and stroke number pairs, so one stroke with one move reads
// "S0M0E0". The record type is used as an index into the literal: STARTED is 1, and the dash at 0
// would expose a record without a proper type.
std::string Types(const std::vector<PaintRecord>& records) {
    std::string out;
    for (const auto& r : records) out += "-SME"[static_cast<int>(r.RecordType())] + std::to_string(r.TouchIndex());
    return out;
}

// Events go through the engine's input queue, one per frame, so these tests cover the touch input
// and the manager together.
class PaintManagerTest : public ::testing::Test {
protected:
    PaintManager& manager() { return *board.manager; }
    PaintTest::PaintBoard board;
};

TEST_F(PaintManagerTest, StrokesBecomeRecordsInCanvasCoordinatesWithStrokeNumbers) {
    // The paint area covers the whole sheet here, so a canvas coordinate is the texel divided by
    // 512: 128 gives 0.25 and 384 gives 0.75.
    board.Down(Texel(128, 128));
    board.Move(Texel(256, 128));
    board.Up(Texel(256, 128));
    board.Down(Texel(128, 384));
    board.Move(Texel(128, 256));
    board.Up(Texel(384, 256));
    const auto& records = manager().Records();
    EXPECT_EQ(Types(records), "S0M0E0S1M1E1");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_FLOAT_EQ(records[0].ScreenPoint().x, 0.25f);
    EXPECT_FLOAT_EQ(records[0].ScreenPoint().y, 0.25f);
    EXPECT_FLOAT_EQ(records[3].ScreenPoint().y, 0.75f) << "y upward";
    EXPECT_FLOAT_EQ(records[5].ScreenPoint().x, 0.75f) << "the end is where the finger left";
    EXPECT_LT(records[0].FrameCount(), records[1].FrameCount());
    // The first stroke runs from column 128 to 256, the second from row 384 to 256. The last lift
    // is 256 texels away from its stroke's last move, and that distance is not counted either.
    EXPECT_FLOAT_EQ(manager().Distance(), 128.0f + 128.0f) << "the jump between strokes adds nothing";
}

TEST_F(PaintManagerTest, DrawnLengthCountsFrom150ScreenPixels) {
    board.Down(Texel(100, 100));
    board.Move(Texel(200, 100));
    // 149.9 pixels so far, just short of the limit. The next move brings the total to 150, and the
    // limit itself already counts as drawn.
    board.Move(Texel(249.9f, 100));
    EXPECT_FALSE(manager().IsDraw()) << manager().Distance();
    board.Move(Texel(250, 100));
    EXPECT_TRUE(manager().IsDraw()) << manager().Distance();
}

// The length is the sheet's, as a 1920 x 1080 screen shows it: in a phone's upright window, where the
// work camera shows the sheet a fifth as large, a stroke across the same part of it counts the same.
TEST(PaintManagerWindows, DrawnLengthIsTheSheetsWhateverTheWindow) {
    struct Window {
        int width, height;
    };
    for (const Window w : {Window{1920, 1080}, Window{420, 800}, Window{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        // The size is set before the board is built, so the camera and the manager start out with
        // this window.
        Platform::Screen::SetSize(w.width, w.height);
        {
            // The inner block destroys the board and its engine before the screen size is changed
            // again.
            PaintTest::PaintBoard board;
            board.camera->SetOrthographicSize(CameraSize::OrthographicSize(1.0f, 1.0f, w.width, w.height));
            // Strokes are given in world units and turned into pixels of the current window. From
            // -2 to -0.51 is 1.49 units, or 149 pixels at 100 per unit; going on to -0.49 makes it
            // 151. All three windows must agree on these lengths.
            auto at = [&](float x) { return glm::vec2(board.camera->WorldToScreenPoint({x, 0.0f, 0.0f})); };
            board.Down(at(-2.0f));
            board.Move(at(-0.51f));
            EXPECT_FALSE(board.manager->IsDraw()) << board.manager->Distance();
            board.Move(at(-0.49f));
            EXPECT_TRUE(board.manager->IsDraw()) << board.manager->Distance();
            EXPECT_NEAR(board.manager->Distance(), 151.0f, 0.5f);
        }
        // The screen size outlives the board, so it is put back for the tests that follow.
        Platform::Screen::ResetSize();
    }
}

TEST_F(PaintManagerTest, ARestingFingerMakesNoRecords) {
    board.Down(Texel(100, 100));
    // Two ways of resting are covered: a move event that repeats the same point, and frames with
    // no event at all. Neither may add an M before the real move to column 110.
    board.Push(Platform::InputEvent::Type::PointerMove, Texel(100, 100));
    for (int i = 0; i < 5; ++i) board.engine.Step();
    board.Move(Texel(110, 100));
    EXPECT_EQ(Types(manager().Records()), "S0M0");
}

TEST_F(PaintManagerTest, ATouchThatStartsOffTheSurfaceRecordsNothingEvenOnIt) {
    // The point is 100 pixels left of the sheet, whose edge is at 704. Where a touch begins
    // decides for its whole life, so the later moves on the sheet are ignored as well.
    board.Down({604, 400});  // beside the sheet
    board.Move(Texel(10, 10));
    board.Move(Texel(200, 10));
    board.Up(Texel(200, 10));
    EXPECT_TRUE(manager().Records().empty());
    EXPECT_EQ(manager().Distance(), 0.0f);
}

// The paint area over the middle quarter of the surface (texels 192..320, 128 texels a box), so that
// the kept range half a box beyond it (texels 128..384) ends on the surface and the painter could
// paint where the canvas must not record.
class SmallAreaPaintManagerTest : public PaintManagerTest {
protected:
    SmallAreaPaintManagerTest() {
        // A quarter of 5.12 units is 1.28, or 128 texels centred on column 256, which gives the
        // box from 192 to 320.
        board.canvas->Find("Area")->SetLocalScale({0.25f, 0.25f, 1.0f});
        manager().OnUp().Subscribe([this] { ++ups; });
    }
    // Column 350 becomes 158 / 128, about 1.23, which is past the box but within the kept range.
    // Column 450 becomes about 2.02, which is beyond it.
    static float CanvasX(float column) { return (column - 192.0f) / 128.0f; }
    int ups = 0;
};

TEST(PaintUtils, TheKeptRangeIsHalfABoxBeyondThePaintArea) {
    struct Case {
        glm::vec2 point;
        bool outside;
    };
    // The limits -0.5 and 1.5 themselves are still inside, and being out on one axis is enough to
    // be outside.
    for (const Case& c : {Case{{0.5f, 0.5f}, false}, Case{{-0.5f, 1.5f}, false}, Case{{1.2f, -0.3f}, false}, Case{{-0.51f, 0.5f}, true},
                          Case{{0.5f, 1.51f}, true}, Case{{1.6f, 1.6f}, true}}) {
        EXPECT_EQ(PaintUtils::IsOutside01(c.point), c.outside) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(SmallAreaPaintManagerTest, ATouchBeyondTheKeptRangeRecordsAndPaintsNothing) {
    // Column 100 is at about -0.72 in canvas coordinates, below -0.5. The stroke never begins, so
    // the lift raises no OnUp.
    board.Down(Texel(100, 256));
    board.Move(Texel(110, 256));
    board.Up(Texel(110, 256));
    EXPECT_TRUE(manager().Records().empty());
    EXPECT_FALSE(board.core->IsPainted(100, 256));
    EXPECT_EQ(ups, 0);
}

TEST_F(SmallAreaPaintManagerTest, AStrokeThatOvershootsTheBoxStaysOneStroke) {
    board.Down(Texel(256, 256));
    board.Move(Texel(350, 256));  // past the box's edge, within half a box
    board.Move(Texel(300, 256));
    board.Up(Texel(300, 256));
    EXPECT_EQ(Types(manager().Records()), "S0M0M0E0");
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(manager().Records()[1].ScreenPoint().x, CanvasX(350), 1e-4);
    EXPECT_TRUE(board.core->IsPainted(340, 256));
    EXPECT_FLOAT_EQ(manager().Distance(), 94.0f + 50.0f);
}

TEST_F(SmallAreaPaintManagerTest, LeavingTheKeptRangeBreaksTheLineButNotTheStroke) {
    board.Down(Texel(256, 256));
    board.Move(Texel(300, 256));
    board.Move(Texel(450, 256));  // beyond the range, still on the surface
    EXPECT_EQ(Types(manager().Records()), "S0M0") << "nothing is recorded out there";
    EXPECT_EQ(ups, 0) << "the stroke goes on";
    // Column 420 lies 30 texels short of the finger's point, so it would be black if the painter
    // had been given the move to 450.
    EXPECT_FALSE(board.core->IsPainted(420, 256));

    board.Move(Texel(300, 300));  // back: a dot, and the records jump
    board.Move(Texel(280, 300));
    board.Up(Texel(280, 300));
    EXPECT_EQ(Types(manager().Records()), "S0M0M0M0E0");
    EXPECT_TRUE(board.core->IsPainted(300, 300));
    // Row 278 is midway between rows 256 and 300, 22 texels from both. That is outside both discs,
    // so only a joining line could paint it.
    EXPECT_FALSE(board.core->IsPainted(300, 278)) << "no line across the gap";
    // The point beyond the range is skipped in the length too: the 44 of the gap runs from (300,
    // 256) straight to (300, 300).
    EXPECT_FLOAT_EQ(manager().Distance(), 44.0f + 44.0f + 20.0f) << "the gap's straight distance counts";
    EXPECT_EQ(ups, 1);
}

TEST_F(SmallAreaPaintManagerTest, TheEndKeepsTheLiftPointInRangeOrNot) {
    board.Down(Texel(256, 256));
    board.Move(Texel(300, 256));
    // A move to this point would leave no record, but an end is kept wherever it happens, so a
    // stroke that has begun can still be closed.
    board.Up(Texel(450, 256));  // moved beyond the range and lifted within one frame
    EXPECT_EQ(Types(manager().Records()), "S0M0E0");
    EXPECT_NEAR(manager().Records().back().ScreenPoint().x, CanvasX(450), 1e-4);
}

TEST_F(PaintManagerTest, AFingerLeavingTheWorkAreaKeepsItsStroke) {
    int ups = 0;
    manager().OnUp().Subscribe([&] { ++ups; });
    board.workRect = {0, 0, 4, 4};  // screen 760..1160 by 340..740, inside the sheet
    board.Down({800, 400});
    board.Move({850, 400});
    board.Move({1300, 400});  // the touch input drops the finger without an end
    EXPECT_EQ(Types(manager().Records()), "S0M0");
    EXPECT_EQ(ups, 0);

    board.Move({900, 400});  // the same finger back in the work area
    EXPECT_EQ(Types(manager().Records()), "S0M0M0");
    // The painter was told nothing about the way out, so its last point is still column 146.
    // Column 171 is midway to 196, 25 texels from both, and so is painted only by a line. Compare
    // the kept range, where leaving breaks the line.
    EXPECT_TRUE(board.core->IsPainted(171, 116)) << "the painter joins the gap with a line";
    EXPECT_FLOAT_EQ(manager().Distance(), 100.0f) << "the gap counts for the same finger";

    board.Move({1300, 500});  // out again, and lifted out there: still no end
    board.Up({1300, 500});
    // The stroke number moves on with an end, not with a start. The lift outside gave no end, so
    // this start is S0 again, and the stroke begun after E0 is the first to carry 1.
    board.Down({900, 500});  // a new touch inside goes on with the same stroke
    board.Up({900, 500});
    EXPECT_EQ(Types(manager().Records()), "S0M0M0S0E0");
    EXPECT_EQ(ups, 1);
    board.Down({950, 500});
    EXPECT_EQ(Types(manager().Records()), "S0M0M0S0E0S1");
}

TEST_F(PaintManagerTest, CanDrawFalseStopsEveryKindOfEvent) {
    board.Down(Texel(100, 100));
    // The callback is asked again for later events, so it can close the gate in the middle of a
    // stroke. Without a callback nothing is held back.
    manager().CanDraw = [] { return false; };
    board.Move(Texel(200, 100));
    board.Up(Texel(200, 100));
    manager().CanDraw = nullptr;
    board.Move(Texel(300, 100));
    EXPECT_EQ(Types(manager().Records()), "S0") << "the lift was ignored too, so no stroke ended";
}

TEST_F(PaintManagerTest, AFullListDropsRecordsButPaintingAndEventsGoOn) {
    int draws = 0, ups = 0;
    manager().OnDraw().Subscribe([&] { ++draws; });
    manager().OnUp().Subscribe([&] { ++ups; });
    std::vector<std::string> warnings;
    // The listener writes to a local vector, so it is unsubscribed before the test ends. Echo is
    // off meanwhile to keep the expected warnings out of the test output.
    const uint64_t listener = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType t) {
        if (t == Platform::LogType::Warning) warnings.push_back(m);
    });
    Platform::Log::SetEcho(false);
    manager().OnStarted(Texel(10, 10));
    // The manager is called directly, since thousands of samples would otherwise need a frame
    // each. The point differs from the one before it every time: 400 columns to a row, then back
    // to the first column one row up.
    for (int i = 1; i < 3005; ++i) manager().OnMoved(Texel(10.0f + static_cast<float>(i % 400), 10.0f + static_cast<float>(i / 400)));
    const float before = manager().Distance();
    manager().OnMoved(Texel(480, 480));
    manager().OnEnded(Texel(480, 480));
    Platform::Log::SetEcho(true);
    Platform::Log::Unsubscribe(listener);
    EXPECT_EQ(manager().Records().size(), PaintManager::MAX_RECORD);
    EXPECT_GT(manager().Distance(), before);
    EXPECT_TRUE(board.core->IsPainted(480, 480));
    // One start, 3004 moves in the loop, one more move and one end make 3007, so samples that no
    // longer fit in the list still raise OnDraw.
    EXPECT_EQ(draws, 3007);
    EXPECT_EQ(ups, 1);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front(), PaintManager::RecordFullWarning());
    const std::string csv = manager().GetCSV();
    // 3000 records are separated by 2999 line breaks, as the last line has none.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2999);
}

TEST_F(PaintManagerTest, ResetEmptiesRecordsLengthStrokeNumberAndFrames) {
    board.Down(Texel(100, 100));
    board.Move(Texel(300, 100));
    board.Up(Texel(300, 100));
    // The stroke was 200 pixels long and counted as drawn, so the checks below fail if any part of
    // it survives the reset.
    manager().ResetPaint();
    EXPECT_EQ(manager().GetCSV(), "");
    EXPECT_FALSE(manager().IsDraw());
    EXPECT_EQ(manager().FrameCount(), 0u);
    EXPECT_FALSE(board.core->IsPainted(200, 100));
    board.Down(Texel(100, 100));
    ASSERT_EQ(manager().Records().size(), 1u);
    EXPECT_EQ(manager().Records()[0].TouchIndex(), 0u);
    // The new touch took a single frame, so a small number shows that frames are counted from the
    // reset.
    EXPECT_LE(manager().Records()[0].FrameCount(), 2u);
}

TEST(PaintRecords, TextReadsBackToTheSameRecords) {
    // The values are chosen to be awkward: a third and 2.0e-7 need enough digits to come back as
    // the same float, and -7.125 lies far outside the canvas.
    const PaintRecords records({PaintRecord(12, PaintRecordType::STARTED, 0, {0.25f, 0.5f}),
                                PaintRecord(13, PaintRecordType::MOVED, 0, {0.1f, 1.0f / 3.0f}),
                                PaintRecord(20, PaintRecordType::ENDED, 0, {-7.125f, 2.0e-7f})});
    const std::string csv = records.ToCSV();
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "12,1,0,0.25,0.5");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2) << "no header, no trailing line break";
    EXPECT_EQ(PaintRecords::FromCSV(csv).Records(), records.Records());
    EXPECT_EQ(PaintRecords().ToCSV(), "");
}

TEST(PaintRecords, TextThatDoesNotParseFails) {
    // In order: no text, a missing field, a point and a frame number that are not numbers, and a
    // trailing line break. As the empty string is refused, the text of an empty list cannot be
    // read back.
    for (const char* bad : {"", "1,1,0,0.5", "1,1,0,0.5,x", "a,1,0,0.5,0.5", "1,1,0,0.5,0.5\n"}) {
        EXPECT_THROW(PaintRecords::FromCSV(bad), Platform::FormatException) << '"' << bad << '"';
    }
}

TEST(PaintRecords, ToStringNamesTheFields) {
    const std::string json = PaintRecords({PaintRecord(3, PaintRecordType::MOVED, 1, {0.5f, 0.25f})}).ToString();
    // Only the presence of the names is checked, so the layout of the text may change freely.
    for (const char* key : {"m_records", "m_frameCount", "m_recordType", "m_touchIndex", "m_screenPointX", "m_screenPointY"})
        EXPECT_NE(json.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace MyProject
