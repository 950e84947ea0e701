// A dialog left open for minutes must not make the app grow: every frame drawn in full, the heap stays
// where it was once the dialog settled.
#include <malloc.h>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(DialogHeap, TenThousandFramesOfTheSealDialogKeepTheHeapFlat) {
    Platform::WindowSettings settings;
    settings.headless = true;
    settings.width = 160;
    settings.height = 90;
    std::unique_ptr<Platform::Window> window;
    try {
        window = Platform::Window::Create(settings);
    } catch (const std::exception& e) {
        FAIL() << "No OpenGL ES context on SDL's offscreen driver: " << e.what();
    }
    {
        DialogTest::DialogScreen screen(false);
        screen.engine = std::make_unique<Platform::Engine>();
        screen.Build();
        struct Item final : IHasSealId {
            explicit Item(int n) : n(n) {}
            int Number() const override { return n; }
            int SealId() const override { return n <= 3 ? n + 4 : 0; }
            bool CanAffix() const override { return false; }
            int n;
        };
        std::vector<Item> items;
        for (int i = 1; i <= 10; ++i) items.emplace_back(i);
        std::vector<const IHasSealId*> datas;
        for (const Item& i : items) datas.push_back(&i);
        std::vector<const SealMaster*> seals;
        for (int id = 1; id <= 22; ++id) seals.push_back(SealMasterTable::FindBySealIdCanBeNull(id));
        auto oldVoice = SealSelectDialog::OnPlayVoiceAsync;
        SealSelectDialog::OnPlayVoiceAsync = nullptr;
        auto* dialog = screen.Instantiate("UI/SealSelect/SealSelectDialog")->GetComponent<SealSelectDialog>();
        auto task = dialog->OpenSelectSealDialogAsync(true, 4, datas, seals, 5, nullptr, true);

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
        SealSelectDialog::OnPlayVoiceAsync = oldVoice;
        dialog->CompleteClose();
        dialog->Dispose();
    }
    window.reset();
}

}  // namespace
}  // namespace MyProject
