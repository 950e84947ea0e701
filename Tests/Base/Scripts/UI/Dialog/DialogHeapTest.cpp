// A dialog left open for minutes must not make the app grow: every frame drawn in full, the heap stays
// where it was once the dialog settled.
#include <malloc.h>
#include <memory>
#include <gtest/gtest.h>
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/SealSelect/SealDialogTestSupport.h"

namespace MyProject {
namespace {

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(DialogHeap, TenThousandFramesOfTheSealDialogKeepTheHeapFlat) {
    auto window = DialogTest::HeadlessWindow(160, 90);
    ASSERT_TRUE(window);
    window->Device().SetDrawOnRead(false);
    {
        DialogTest::DialogScreen screen(false);
        screen.engine = std::make_unique<Platform::Engine>();
        screen.Build();
        DialogTest::OpenSealDialog seal(screen);
        auto& render = screen.engine->GetSystem<Platform::RenderSystem>();
        // Drawn in full every frame, as under an animation: a still dialog would not draw at all.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                render.Invalidate();
                screen.Step();
            }
        };
        frames(300);
        ASSERT_TRUE(render.DrewLastFrame());
        malloc_trim(0);
        const size_t settled = HeapInUse();
        frames(10'000);
        malloc_trim(0);
        const size_t after = HeapInUse();
        EXPECT_LT(after, settled + 5 * 1024 * 1024) << "heap " << settled / 1024 << " KiB after 300 frames, " << after / 1024
                                                    << " KiB after 10,300";
    }
    window.reset();
}

}  // namespace
}  // namespace MyProject
