#include <cctype>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Render/DamageTracker.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Text/TextMesh.h"

using namespace Platform;
using namespace RenderTest;

namespace {

class PartialRedraw : public HeadlessRender {
protected:
    // A present copies the kept frame into the window's own buffer, which these tests read.
    PartialRedraw() : HeadlessRender(kWidth, kHeight, true) {}

    // Steps one frame, then checks the kept picture against a full redraw of the same state.
    RenderSystem::FrameInfo StepAndCompare(const std::string& label) {
        engine().Step();
        const RenderSystem::FrameInfo info = renderer().LastFrame();
        const Image partial = device().ReadBackBuffer();
        renderer().Invalidate();
        renderer().RenderFrame();
        EXPECT_TRUE(SameImage(partial, device().ReadBackBuffer())) << label;
        // The full redraw above is the new last frame: draw the next change against it as the app would.
        return info;
    }

    // Half-transparent squares over each other and a pattern, so a region drawn twice or in a wrong
    // order shows in the blend.
    void MakeScene() {
        MakeCamera({0, 0, -10}, Color(0.2f, 0.3f, 0.4f, 1));
        for (int i = 0; i < 4; ++i) MakeSquare("Tile", {-1.5f + i, -1.0f + 0.5f * i, 0}, Color(0.9f, 0.8f, 0.1f, 1));
        mover = MakeSquare("Mover", {-1.5f, 0, 0}, Color(1, 0, 0, 0.5f));
        mover->SetSortingOrder(2);
        cover = MakeSquare("Cover", {0.5f, 0.2f, 0}, Color(0, 0, 1, 0.6f));
        cover->SetSortingOrder(1);
        engine().Step(2);
    }

    SpriteRenderer* mover = nullptr;
    SpriteRenderer* cover = nullptr;
};

}  // namespace

TEST_F(PartialRedraw, AMovingSpriteRedrawsOnlyAroundItAndMatchesAFullRedraw) {
    MakeScene();
    for (int i = 1; i <= 8; ++i) {
        mover->GetNode()->SetLocalPosition({-1.5f + 0.37f * i, 0.05f * i, 0});
        mover->GetNode()->SetLocalEulerAngles({0, 0, 7.0f * i});
        const auto info = StepAndCompare("frame " + std::to_string(i));
        EXPECT_FALSE(info.full) << "frame " << i;
        // The old and new places of a 100-pixel square, not the screen.
        EXPECT_LT(info.pixels, kWidth * kHeight / 3) << "frame " << i;
        EXPECT_GE(info.regions, 1);
    }
}

// A picture with a wide transparent margin (its clear texels coloured, which must not show) moves and
// turns: only around its visible middle is drawn again, with what filtering reaches, and every frame
// matches a full redraw; a texel painted into the margin later shows, and so do its later moves.
TEST_F(PartialRedraw, APictureWithATransparentMarginRedrawsOnlyWhereItShows) {
    for (FilterMode filter : {FilterMode::Bilinear, FilterMode::Trilinear}) {
        SCOPED_TRACE(filter == FilterMode::Bilinear ? "bilinear" : "trilinear");
        ClearScene();
        MakeCamera({0, 0, -10}, Color(0.2f, 0.3f, 0.4f, 1));
        MakeSquare("Beneath", {0.3f, 0.1f, 0}, Color(0.9f, 0.8f, 0.1f, 1));
        // 64 texels to a unit of 100 pixels; opaque only in the middle 16 by 16.
        auto texture = Texture2D::Create(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool middle = x >= 24 && x < 40 && y >= 24 && y < 40;
                texture->SetPixel32(x, y, middle ? Color32{200, 30, 30, 255} : Color32{255, 255, 255, 0});
            }
        texture->SetFilterMode(filter);
        texture->Apply();
        Node* node = Node::Create("Picture");
        auto* picture = node->AddComponent<SpriteRenderer>();
        picture->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 64.0f));
        picture->SetSortingOrder(1);
        engine().Step(2);
        for (int i = 1; i <= 6; ++i) {
            node->SetLocalPosition({-1.0f + 0.31f * i, 0.04f * i, 0});
            node->SetLocalEulerAngles({0, 0, 5.0f * i});
            const auto info = StepAndCompare("frame " + std::to_string(i));
            EXPECT_FALSE(info.full) << i;
            // The whole quad's two boxes would be about 2 x 110 x 110 pixels; its visible middle, turned,
            // about 2 x 45 x 45. The first move starts from the frame drawn before the upload, when the
            // margin was not known yet.
            if (i > 1) {
                EXPECT_LT(info.pixels, 7000) << i;
            }
        }
        // Painted into the margin's corner: shown at once, and moved with the picture afterwards.
        texture->SetPixel32(1, 1, Color32{10, 200, 10, 255});
        texture->Apply();
        EXPECT_GT(StepAndCompare("painted").pixels, 7000);
        for (int i = 1; i <= 3; ++i) {
            node->SetLocalPosition({0.9f - 0.2f * i, -0.1f * i, 0});
            EXPECT_GT(StepAndCompare("painted and moved " + std::to_string(i)).pixels, 7000) << i;
        }
    }
}

TEST_F(PartialRedraw, ChangesOfStateOrderAndVisibilityMatchAFullRedraw) {
    struct Case {
        const char* label;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"hidden", [this] { mover->GetNode()->SetActive(false); }},
        {"shown again", [this] { mover->GetNode()->SetActive(true); }},
        {"disabled", [this] { cover->SetEnabled(false); }},
        {"enabled", [this] { cover->SetEnabled(true); }},
        {"recoloured", [this] { cover->SetColor(Color(0, 1, 0, 0.3f)); }},
        {"moved under the other", [this] { mover->SetSortingOrder(0); }},
        {"moved over it again", [this] { mover->SetSortingOrder(3); }},
        {"destroyed", [this] { DestroyImmediate(cover->GetNode()); }},
        {"created", [this] { MakeSquare("New", {1.2f, -0.8f, 0}, Color(0, 1, 1, 0.7f)); }},
    };
    MakeScene();
    for (const Case& c : cases) {
        c.change();
        const auto info = StepAndCompare(c.label);
        EXPECT_FALSE(info.full) << c.label;
    }
}

TEST_F(PartialRedraw, TextThatChangesMatchesAFullRedraw) {
    MakeScene();
    Node* node = Node::Create("Label");
    auto* text = node->AddComponent<TextMesh>();
    text->SetRectSize({3, 1});
    text->SetFontSize(4);
    text->SetText("あいうえお");
    engine().Step();
    // Glyphs are compared one by one: a new last character redraws about its own place.
    text->SetText("あいうえか");
    const auto oneGlyph = StepAndCompare("the last character");
    EXPECT_FALSE(oneGlyph.full);
    EXPECT_LT(oneGlyph.pixels, 300 * 100 / 3);
    for (const char* next : {"あいう", "かきくけこさしす", "<color=#FF0000>あ</color>い", ""}) {
        text->SetText(next);
        const auto info = StepAndCompare(next);
        EXPECT_FALSE(info.full) << next;
    }
}

TEST_F(PartialRedraw, ASizeOrCameraChangeDrawsEverything) {
    MakeScene();
    device().SetBackBufferSize(320, 200);
    EXPECT_TRUE(StepAndCompare("smaller").full);
    mover->GetNode()->SetLocalPosition({0.3f, 0.3f, 0});
    EXPECT_FALSE(StepAndCompare("moved at the new size").full);
    Camera* camera = renderer().EnabledCameras().front();
    camera->GetNode()->SetLocalPosition({0.2f, 0, -10});
    EXPECT_TRUE(StepAndCompare("camera moved").full);
    device().SetBackBufferSize(kWidth, kHeight);
    EXPECT_TRUE(StepAndCompare("back to the first size").full);
}

// A window keeps its frame in a buffer of our own; the swap gets a copy of it.
TEST_F(PartialRedraw, TheKeptFrameHoldsPartialFramesAndIsCopiedToTheWindow) {
    device().SetKeepsFrame(true);
    MakeScene();
    for (int i = 1; i <= 4; ++i) {
        mover->GetNode()->SetLocalPosition({-1.5f + 0.5f * i, -0.1f * i, 0});
        EXPECT_FALSE(StepAndCompare("frame " + std::to_string(i)).full) << i;
    }
    const Image kept = device().ReadBackBuffer();
    device().PresentFrame();
    Image window(kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels.data());
    device().SetRenderTarget(nullptr);
    EXPECT_TRUE(SameImage(kept, window));
    EXPECT_TRUE(PixelIs(kept, 10, 150, Color32(51, 77, 102, 255))) << "the camera's background";
    device().SetKeepsFrame(false);
}

namespace {

// A window's chain of buffers whose pixels a swap does not keep, over the device's back buffer: after
// each present the device draws into the next buffer of the chain, which holds the picture it was last
// presented with; the driver's age says how many presents ago that was. Where the age is unknown the
// buffer holds noise. No buffers: the back buffer keeps its pixels through the swap, or is never swapped
// and only the regions the device names are copied to the window (which shows noise at first).
class FakeSwapChain {
public:
    FakeSwapChain(GraphicsDevice& device, int buffers, bool ageKnown, bool copyRegions)
        : m_device(device), m_pictures(buffers), m_presented(buffers, -1), m_ageKnown(ageKnown), m_copyRegions(copyRegions) {
        if (buffers > 0) m_device.SetBackBufferAge(this, [](void* self) { return static_cast<FakeSwapChain*>(self)->Age(); });
    }
    ~FakeSwapChain() { m_device.SetBackBufferAge(nullptr, nullptr); }

    // What the window shows from now on.
    Image Present() {
        Image shown = m_device.ReadBackBuffer();
        if (m_copyRegions) {
            if (m_window.width == 0) m_window = Noise();
            for (const ScissorRect& r : m_device.PresentDamage())
                for (int y = r.y; y < r.y + r.height; ++y)
                    for (int x = r.x; x < r.x + r.width; ++x) m_window.SetPixel(x, y, shown.GetPixel(x, y));
            m_device.ClearPresentDamage();
            return m_window;
        }
        if (m_pictures.empty()) return shown;
        m_pictures[m_current] = shown;
        m_presented[m_current] = m_presents++;
        m_current = (m_current + 1) % static_cast<int>(m_pictures.size());
        if (m_ageKnown && m_presented[m_current] >= 0) Load(m_pictures[m_current]);
        else Load(Noise());
        return shown;
    }

private:
    int Age() const { return m_ageKnown && m_presented[m_current] >= 0 ? m_presents - m_presented[m_current] : 0; }

    static Image Noise() {
        Image image(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) image.SetPixel(x, y, Color32(255, (x * 7 + y * 13) & 255, 255, 255));
        return image;
    }

    void Load(const Image& picture) {
        GLuint texture = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        glGenFramebuffers(1, &framebuffer);
        m_device.SetRenderTarget(nullptr);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        m_device.SetRenderTarget(nullptr);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    GraphicsDevice& m_device;
    std::vector<Image> m_pictures;
    std::vector<int> m_presented;
    bool m_ageKnown;
    bool m_copyRegions;
    Image m_window;
    int m_current = 0;
    int m_presents = 0;
};

struct PresentCase {
    const char* label;
    int buffers;
    bool ageKnown;
    bool copyRegions;
    // Frames are drawn only where they changed once every buffer was presented (before, their age is
    // unknown) and the frames their age reaches back over were partial too.
    bool partial;
};

class PresentModes : public PartialRedraw, public ::testing::WithParamInterface<PresentCase> {};

}  // namespace

// What each present shows equals a full redraw of the same state, whatever the window's buffer held.
TEST_P(PresentModes, EveryPresentedFrameMatchesAFullRedraw) {
    const PresentCase& c = GetParam();
    MakeScene();
    auto stateAt = [this](int i) {
        mover->GetNode()->SetLocalPosition({-1.5f + 0.37f * i, 0.05f * i, 0});
        mover->GetNode()->SetLocalEulerAngles({0, 0, 7.0f * i});
        cover->SetColor(i < 8 ? Color(0, 0, 1, 0.6f) : Color(0, 1, 0, 0.4f));
    };
    constexpr int kFrames = 12;
    std::vector<Image> shown;
    {
        FakeSwapChain chain(device(), c.buffers, c.ageKnown, c.copyRegions);
        for (int i = 1; i <= kFrames; ++i) {
            stateAt(i);
            engine().Step();
            ASSERT_TRUE(renderer().DrewLastFrame()) << c.label << ", frame " << i;
            if (i >= 2 * c.buffers) {
                EXPECT_EQ(renderer().LastFrame().full, !c.partial) << c.label << ", frame " << i;
            }
            shown.push_back(chain.Present());
        }
    }
    renderer().SetPartialRedraw(false);
    for (int i = 1; i <= kFrames; ++i) {
        stateAt(i);
        engine().Step();
        EXPECT_TRUE(SameImage(shown[i - 1], device().ReadBackBuffer())) << c.label << ", frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(PartialRedraw, PresentModes,
                         ::testing::Values(PresentCase{"a buffer kept through the swap", 0, true, false, true},
                                           PresentCase{"regions copied to the window", 0, true, true, true},
                                           PresentCase{"age 1", 1, true, false, true}, PresentCase{"age 2", 2, true, false, true},
                                           PresentCase{"age 3", 3, true, false, true},
                                           PresentCase{"older than the frames remembered", 5, true, false, false},
                                           PresentCase{"unknown age", 2, false, false, false}),
                         [](const ::testing::TestParamInfo<PresentCase>& info) {
                             std::string name;
                             for (const char* p = info.param.label; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST_F(PartialRedraw, TurnedOffEveryFrameIsDrawnInFull) {
    MakeScene();
    renderer().SetPartialRedraw(false);
    mover->GetNode()->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(StepAndCompare("off").full);
    renderer().SetPartialRedraw(true);
    mover->GetNode()->SetLocalPosition({0.5f, 0, 0});
    EXPECT_TRUE(StepAndCompare("on again: nothing to compare with yet").full);
    mover->GetNode()->SetLocalPosition({0.7f, 0, 0});
    EXPECT_FALSE(StepAndCompare("on again").full);
}

// A large opaque rectangle hides what was drawn before it: that is drawn only around it, with the same
// pixels as drawing everything.
TEST_F(PartialRedraw, WhatAnOpaqueRectangleHidesIsNotNeededForThePicture) {
    MakeScene();
    SpriteRenderer* panel = MakeSquare("Panel", {0.5f, 0, 0}, Color(0.1f, 0.6f, 0.3f, 1));
    panel->GetNode()->SetLocalScale({2.5f, 2, 1});
    panel->SetSortingOrder(1);
    const Image shown = Frame();
    EXPECT_TRUE(PixelIs(shown, 175, 150, Color32(26, 153, 77, 255))) << "the panel over the red square";
    EXPECT_TRUE(PixelIs(shown, 60, 150, Color32(153, 38, 51, 255))) << "the half-clear red square beside it";
    for (int i = 1; i <= 3; ++i) {
        mover->GetNode()->SetLocalPosition({-1.5f + 0.4f * i, 0, 0});
        StepAndCompare("the square beneath moves, frame " + std::to_string(i));
    }
    panel->GetNode()->SetLocalPosition({0.2f, 0.1f, 0});
    StepAndCompare("the panel moves");
}

TEST_F(PartialRedraw, StillFirstItemsAreCopiedFromTheirLayerAndMatchAFullRedraw) {
    MakeScene();
    // Drawn over the mover's path each frame: what follows a moving item is never taken from the layer.
    SpriteRenderer* top = MakeSquare("Top", {0, 0.2f, 0}, Color(0, 1, 0, 0.5f));
    top->SetSortingOrder(3);
    engine().Step();
    auto step = [&](const std::string& label) {
        engine().Step();
        const RenderSystem::FrameInfo info = renderer().LastFrame();
        const Image kept = device().ReadBackBuffer();
        // The reference: everything drawn, nothing copied.
        renderer().SetPartialRedraw(false);
        renderer().Invalidate();
        renderer().RenderFrame();
        EXPECT_TRUE(SameImage(kept, device().ReadBackBuffer())) << label;
        EXPECT_EQ(renderer().LastFrame().stillItems, 0) << label;
        renderer().SetPartialRedraw(true);
        return info;
    };
    int copied = 0;
    for (int i = 1; i <= 8; ++i) {
        mover->GetNode()->SetLocalPosition({-1.5f + 0.37f * i, 0.05f * i, 0});
        const auto info = step("frame " + std::to_string(i));
        // The four tiles and the cover lie beneath the mover; the top square follows it.
        EXPECT_TRUE(info.stillItems == 0 || info.stillItems == 5) << i << ": " << info.stillItems;
        if (info.stillItems == 5) ++copied;
    }
    EXPECT_GE(copied, 5) << "the layer serves once the first items held still for three frames";
    // Partial frames copy the layer inside their regions; compared once at the end, so that every
    // frame meets the picture the one before left.
    for (int i = 1; i <= 4; ++i) {
        mover->GetNode()->SetLocalPosition({1.5f - 0.3f * i, -0.1f * i, 0});
        engine().Step();
        // The reference frame before was not one to compare with.
        EXPECT_EQ(renderer().LastFrame().full, i == 1) << i;
        EXPECT_EQ(renderer().LastFrame().stillItems, 5) << i;
    }
    step("after partial frames");
    cover->SetColor(Color(1, 0, 1, 0.6f));
    EXPECT_EQ(step("kept item changed").stillItems, 0) << "a changed item makes the layer useless";
    for (int i = 1; i <= 3; ++i) {
        mover->GetNode()->SetLocalPosition({0.2f * i, 0.3f, 0});
        step("moving after the change " + std::to_string(i));
    }
    EXPECT_EQ(renderer().LastFrame().stillItems, 0) << "the reference frame itself copies nothing";
    mover->GetNode()->SetLocalPosition({1.0f, 0.3f, 0});
    engine().Step();
    EXPECT_EQ(renderer().LastFrame().stillItems, 5) << "rebuilt with the changed cover once it held still";
    step("rebuilt layer");
}

// An item changing every other frame (an animation at half the frame rate) over still ones, under one
// that moves every frame: the still ones beneath it are copied from the layer all the same.
TEST_F(PartialRedraw, ItemsBeneathOneChangingEveryOtherFrameAreCopiedFromTheLayer) {
    MakeScene();
    engine().Step();
    int copied = 0;
    for (int i = 1; i <= 10; ++i) {
        mover->GetNode()->SetLocalPosition({-1.5f + 0.3f * i, 0.05f * i, 0});
        if (i % 2) cover->SetColor(Color(0, 0, i % 4 == 1 ? 0.5f : 1.0f, 0.6f));
        engine().Step();
        const int still = renderer().LastFrame().stillItems;
        // The four tiles; the cover and the mover above them are drawn.
        EXPECT_TRUE(still == 0 || still == 4) << i << ": " << still;
        if (still == 4) ++copied;
        const Image kept = device().ReadBackBuffer();
        renderer().SetPartialRedraw(false);
        renderer().Invalidate();
        renderer().RenderFrame();
        EXPECT_TRUE(SameImage(kept, device().ReadBackBuffer())) << "frame " << i;
        renderer().SetPartialRedraw(true);
    }
    EXPECT_GE(copied, 5) << "the layer serves once the fewest still first items held for three frames";
}

TEST(DamageTracker, FindsWhatChangedCameAndWentOrWasReordered) {
    using Item = DamageTracker::Item;
    int a = 0, b = 0, c = 0;
    const ScissorRect boxA{0, 0, 10, 10}, boxB{100, 100, 10, 10}, boxC{200, 0, 10, 10};
    DamageTracker tracker;
    std::vector<ScissorRect> rects;
    auto frame = [&](std::initializer_list<Item> items) {
        tracker.Begin();
        for (const Item& i : items) tracker.Add(i);
        return tracker.End(400, 300, rects);
    };
    EXPECT_FALSE(frame({{&a, 0, 0, 1, boxA}, {&b, 0, 0, 2, boxB}})) << "nothing to compare with";
    EXPECT_TRUE(frame({{&a, 0, 0, 1, boxA}, {&b, 0, 0, 2, boxB}}));
    EXPECT_TRUE(rects.empty());
    EXPECT_TRUE(frame({{&a, 0, 0, 1, boxA}, {&b, 0, 0, 3, {110, 100, 10, 10}}}));
    EXPECT_EQ(rects, (std::vector<ScissorRect>{{100, 100, 20, 10}})) << "old and new place, joined";
    EXPECT_TRUE(frame({{&a, 0, 0, 1, boxA}, {&b, 0, 0, 3, {110, 100, 10, 10}}, {&c, 0, 0, 4, boxC}}));
    EXPECT_EQ(rects, (std::vector<ScissorRect>{boxC})) << "a new item";
    EXPECT_TRUE(frame({{&b, 0, 0, 3, {110, 100, 10, 10}}, {&a, 0, 0, 1, boxA}, {&c, 0, 0, 4, boxC}}));
    EXPECT_EQ(rects, (std::vector<ScissorRect>{{110, 100, 10, 10}, boxA})) << "a and b changed places; c stayed last";
    EXPECT_TRUE(frame({{&a, 0, 0, 1, boxA}, {&c, 0, 0, 4, boxC}}));
    EXPECT_EQ(rects, (std::vector<ScissorRect>{{110, 100, 10, 10}})) << "b went";
    EXPECT_FALSE(frame({{&c, 0, 0, 4, {0, 0, 400, 300}}, {&a, 0, 0, 1, boxA}})) << "most of the target changed";
    tracker.Forget();
    EXPECT_FALSE(frame({{&c, 0, 0, 4, boxC}})) << "forgotten";
}

TEST(DamageTracker, MergeKeepsRegionsFewAndDisjoint) {
    struct Case {
        const char* label;
        std::vector<ScissorRect> in;
        int maxCount;
        std::vector<ScissorRect> expected;
        int64_t regionCost = DamageTracker::kDrawRegionCost;
    };
    const Case cases[] = {
        {"far apart stay apart", {{0, 0, 100, 100}, {300, 200, 100, 100}}, 8, {{0, 0, 100, 100}, {300, 200, 100, 100}}},
        {"overlapping join", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 8, {{0, 0, 150, 150}}},
        {"near neighbours join", {{0, 0, 100, 100}, {102, 0, 100, 100}}, 8, {{0, 0, 202, 100}}},
        {"crossing strips are cut apart, not joined into their square",
         {{0, 200, 600, 100}, {250, 0, 100, 600}},
         8,
         {{0, 200, 600, 100}, {250, 0, 100, 200}, {250, 300, 100, 300}}},
        {"empty ones go", {{0, 0, 0, 10}, {5, 5, 10, 0}}, 8, {}},
        {"too many join the cheapest pair first",
         {{0, 0, 100, 100}, {150, 0, 100, 100}, {600, 600, 100, 100}},
         2,
         {{0, 0, 250, 100}, {600, 600, 100, 100}}},
        {"a gap that drawing keeps apart", {{0, 0, 100, 100}, {150, 0, 100, 100}}, 8, {{0, 0, 100, 100}, {150, 0, 100, 100}}},
        {"the same gap joined where each region costs more", {{0, 0, 100, 100}, {150, 0, 100, 100}}, 8, {{0, 0, 250, 100}}, 256 * 128},
    };
    for (const Case& c : cases) {
        std::vector<ScissorRect> rects = c.in;
        DamageTracker::Merge(rects, c.maxCount, c.regionCost);
        EXPECT_EQ(rects, c.expected) << c.label;
    }
}

// What a present copies to the window: every region drawn, in as few copies as pay (each is a round trip
// to the server).
TEST_F(PartialRedraw, PresentCopiesDrawnRegionsInFewCopies) {
    struct Case {
        const char* label;
        std::vector<ScissorRect> drawn;
        std::vector<ScissorRect> copied;
    };
    const ScissorRect whole{0, 0, kWidth, kHeight};
    std::vector<ScissorRect> many;
    for (int i = 0; i < 40; ++i) many.push_back({(i % 10) * 40, (i / 10) * 75, 2, 2});
    const Case cases[] = {
        {"far apart: two copies", {{10, 10, 50, 50}, {330, 230, 60, 60}}, {{10, 10, 50, 50}, {330, 230, 60, 60}}},
        {"close: one copy around both", {{10, 10, 100, 100}, {150, 10, 100, 100}}, {{10, 10, 240, 100}}},
        {"the same region of two frames: one copy", {{10, 10, 100, 100}, {10, 10, 100, 100}}, {{10, 10, 100, 100}}},
        {"a frame drawn in full", {{10, 10, 50, 50}, whole}, {whole}},
        {"dozens of specks: one copy around them", many, {{0, 0, 362, 227}}},
    };
    GraphicsDevice& d = device();
    for (const Case& c : cases) {
        d.ClearPresentDamage();
        for (const ScissorRect& r : c.drawn) d.AddPresentDamage(r);
        EXPECT_EQ(d.PresentDamage(), c.copied) << c.label;
    }
    d.ClearPresentDamage();
}
