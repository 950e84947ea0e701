// The brush on the shared paint texture: disc size, clipping at the edges, lines of 33 dots, repeats
// and clearing, and a texture that always equals the painted mask.
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCore.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/GlobalInstance/Neighbours/PaintTextureHooks.h"
#include "Platform/Render/Texture2D.h"
#include "Tests/Work/Common/DrawCharacterComponent/PaintBoard.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintTextureManager.h"

namespace MyProject {
namespace {

using PaintTest::Texel;

// The tests call the brush directly and queue no finger events, so one call is one sample and its
// return value can be checked. A new board is built for each test, which lets the counts start
// from an unpainted mask.
class PaintCoreTest : public ::testing::Test {
protected:
    PaintCoreTest() { core().SetCamera(board.camera); }
    PaintCore& core() { return *board.core; }
    int PaintedCount() const {
        int n = 0;
        for (int r = 0; r < PaintCore::TEXTURE_SIZE; ++r)
            for (int c = 0; c < PaintCore::TEXTURE_SIZE; ++c) n += board.core->IsPainted(c, r);
        return n;
    }
    // Texels strictly inside the pen's radius around (cx, cy), clipped to the texture.
    static int DiscCount(int cx, int cy) {
        // The box reaches 15 texels each way, one more than the radius of 14, so no texel of the
        // disc is missed. The comparison is strict: an offset of (13, 0) gives 169 and counts,
        // (14, 0) gives 196 and does not.
        int n = 0;
        for (int r = cy - 15; r <= cy + 15; ++r)
            for (int c = cx - 15; c <= cx + 15; ++c)
                if (c >= 0 && r >= 0 && c < 512 && r < 512 && (cx - c) * (cx - c) + (cy - r) * (cy - r) < 196) ++n;
        return n;
    }
    void ExpectTextureEqualsMask() {
        const auto pixels = PaintTextureManager::Texture().GetPixels32();
        int wrong = 0;
        // Pixels are read row by row, so k = 513 is column 1, row 1. Mismatches are summed and
        // judged once, which gives a broken texture one failure message instead of thousands.
        for (int k = 0; k < 512 * 512; ++k) {
            const auto expected = core().IsPainted(k % 512, k / 512) ? PaintCore::BLACK_COLOR : PaintCore::CLEAR_COLOR;
            wrong += pixels[static_cast<size_t>(k)] != expected;
        }
        EXPECT_EQ(wrong, 0) << "texels that differ from the mask";
    }

    PaintTest::PaintBoard board;
};

TEST_F(PaintCoreTest, AFirstTouchPaintsOneDiscOfTheBrushRadius) {
    // The half puts the point in the middle of texel (200, 300), away from the border where
    // rounding could pick a neighbour.
    ASSERT_TRUE(core().OnStarted(Texel(200.5f, 300.5f)));
    EXPECT_EQ(PaintedCount(), DiscCount(200, 300));
    EXPECT_TRUE(core().IsPainted(200 + 13, 300));
    EXPECT_FALSE(core().IsPainted(200 + 14, 300)) << "squared distance 196 stays clear";
    EXPECT_FALSE(core().IsPainted(200, 300 - 14));
    ExpectTextureEqualsMask();
}

TEST_F(PaintCoreTest, ATouchAtTheCornerPaintsOnlyTheQuarterInside) {
    ASSERT_TRUE(core().OnStarted(Texel(0.5f, 0.5f)));
    EXPECT_EQ(PaintedCount(), DiscCount(0, 0));
    // The quarter keeps the centre's own row and column, so it holds somewhat more than a fourth
    // of the disc, but still less than a third.
    EXPECT_LT(PaintedCount(), DiscCount(200, 200) / 3);
}

TEST_F(PaintCoreTest, TheLongestMoveIsOneUnbrokenLineOf33Dots) {
    ASSERT_TRUE(core().OnStarted(Texel(0.5f, 0.5f)));
    // Corner to corner is 511 texels on both axes, cut into 32 steps of about 16. Neighbouring
    // discs of radius 14 therefore still overlap along the diagonal.
    ASSERT_TRUE(core().OnMoved(Texel(511.5f, 511.5f)));
    for (int i = 0; i <= 511; ++i) EXPECT_TRUE(core().IsPainted(i, i)) << "gap on the diagonal at " << i;
    // 33 dots about 23 texels apart: between two dot centres the line is narrower than a disc.
    EXPECT_TRUE(core().IsPainted(256 + 9, 256 - 9));
    EXPECT_FALSE(core().IsPainted(300, 200));
    ExpectTextureEqualsMask();
}

TEST_F(PaintCoreTest, ARestingFingerPaintsOnceThenReportsNothingNew) {
    EXPECT_TRUE(core().OnStarted(Texel(100.5f, 100.5f)));
    // The same point again returns false. A shift of one texel is enough for true, because the
    // disc then covers texels it had not reached before.
    EXPECT_FALSE(core().OnMoved(Texel(100.5f, 100.5f)));
    EXPECT_FALSE(core().OnMoved(Texel(100.5f, 100.5f)));
    EXPECT_TRUE(core().OnMoved(Texel(101.5f, 100.5f)));
}

TEST_F(PaintCoreTest, AMissOrNoCameraPaintsNothingAndBreaksTheLine) {
    ASSERT_TRUE(core().OnStarted(Texel(50.5f, 50.5f)));
    EXPECT_FALSE(core().OnMoved({10.0f, 10.0f})) << "off the surface";
    // The two painted points are 400 texels apart, so (250, 50) could be covered only by a line
    // joining them.
    ASSERT_TRUE(core().OnMoved(Texel(450.5f, 50.5f)));
    EXPECT_FALSE(core().IsPainted(250, 50)) << "after a miss the next paint is a dot, not a line";
    core().SetCamera(nullptr);
    EXPECT_FALSE(core().OnMoved(Texel(300.5f, 300.5f)));
    EXPECT_FALSE(core().IsPainted(300, 300));
}

TEST_F(PaintCoreTest, ResetClearsEveryTexelAndTheNextTouchIsADot) {
    ASSERT_TRUE(core().OnStarted(Texel(50.5f, 50.5f)));
    core().ResetPaint();
    EXPECT_EQ(PaintedCount(), 0);
    for (const auto& p : PaintTextureManager::Texture().GetPixels32()) ASSERT_EQ(p, PaintCore::CLEAR_COLOR);
    // This is a move and not a start, because a move would draw a line from (50, 50) if the reset
    // had kept the last point. The count of exactly one disc shows that it did not.
    ASSERT_TRUE(core().OnMoved(Texel(450.5f, 50.5f)));
    EXPECT_FALSE(core().IsPainted(250, 50));
    EXPECT_EQ(PaintedCount(), DiscCount(450, 50));
}

TEST(PaintTextureManager, TheTextureIsMadeOncePerEngineAndGoesWithDispose) {
    Platform::Engine engine;
    EXPECT_FALSE(PaintTextureManager::IsInitialize());
    Platform::Texture2D* first = &PaintTextureManager::Texture();
    EXPECT_EQ(&PaintTextureManager::Texture(), first);
    EXPECT_EQ(first->width(), 512);
    EXPECT_EQ(first->height(), 512);
    PaintTextureManager::Dispose();
    EXPECT_FALSE(PaintTextureManager::IsInitialize());
}

TEST(PaintTextureManager, MakingTheTextureLetsTheGlobalInstanceReleaseIt) {
    Platform::Engine engine;
    PaintTextureManager::Texture();
    // The hook is filled as a side effect of making the texture, so Texture() has to run before
    // the hook is read.
    const auto& dispose = PaintTextureHooks::OnDispose.Get();
    ASSERT_TRUE(static_cast<bool>(dispose));
    dispose();
    EXPECT_FALSE(PaintTextureManager::IsInitialize());
    dispose();
    EXPECT_FALSE(PaintTextureManager::IsInitialize()) << "a second release finds nothing to release";
}

}  // namespace
}  // namespace MyProject
