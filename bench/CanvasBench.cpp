// Cost of a canvas frame: 500 images and 100 texts gathered, meshed and batched into draw items,
// alone and as a whole headless frame on the GL device (llvmpipe with no GPU).
#include <memory>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"

namespace {

using namespace Platform;

constexpr int kImages = 500;
constexpr int kTexts = 100;

std::shared_ptr<Sprite> Picture(Color32 c, glm::vec4 border = glm::vec4(0.0f)) {
    auto tex = Texture2D::Create(32, 32);
    for (auto& p : tex->MutablePixels()) p = c;
    tex->Apply();
    return Sprite::Create(tex, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, border);
}

struct CanvasScene {
    std::vector<UI::Image*> images;
    std::vector<Text*> texts;
};

// Cards of a few sprites (as a screen of icons would use), every fifth sliced, with labels.
CanvasScene Build() {
    CanvasScene s;
    Node* root = Node::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<GraphicRaycaster>();
    const std::shared_ptr<Sprite> sprites[4] = {Picture({240, 120, 60, 255}), Picture({60, 160, 240, 255}),
                                                Picture({250, 250, 250, 255}, glm::vec4(8)), Picture({90, 200, 90, 255})};
    const char* words[5] = {"いぬ", "ねこ", "うさぎ", "きりん", "ぞう"};
    for (int i = 0; i < kImages; ++i) {
        Node* n = Node::Create("Image", root);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({70, 40});
        rt->SetAnchoredPosition({40.0f + (i % 25) * 74.0f, 40.0f + (i / 25) * 50.0f});
        auto* image = n->AddComponent<UI::Image>();
        // Runs of one sprite, as lists of the same card are.
        image->SetSprite(sprites[(i / 25) % 4]);
        if (i % 5 == 0) image->SetType(UI::Image::Type::Sliced);
        s.images.push_back(image);
        if (i < kTexts) {
            Node* label = Node::Create("Label", n);
            auto* lrt = label->AddComponent<RectTransform>();
            lrt->SetAnchorMin({0, 0});
            lrt->SetAnchorMax({1, 1});
            lrt->SetSizeDelta({0, 0});
            auto* text = label->AddComponent<Text>();
            text->SetText(std::string(words[i % 5]) + std::to_string(i));
            text->SetFontSize(20);
            s.texts.push_back(text);
        }
    }
    return s;
}

// Gathering, meshing and batching alone (what the render source does each frame), CPU only.
void BM_CanvasCollect(benchmark::State& state) {
    Engine engine;
    CanvasScene scene = Build();
    engine.Step(2);
    auto& canvases = engine.GetSystem<CanvasSystem>();
    DrawList list;
    const bool animate = state.range(0) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (animate) {
            // Every image changes colour: each mesh is rebuilt.
            ++frame;
            for (size_t i = 0; i < scene.images.size(); ++i)
                scene.images[i]->SetColor(Color(1, 1, 1, 0.5f + 0.5f * static_cast<float>((frame + i) % 2)));
        }
        list.Clear();
        canvases.UpdateCanvases();
        canvases.CollectOverlay(list);
        benchmark::DoNotOptimize(list.Items().data());
    }
    // The canvas counts per frame; no frame passes here, so the totals are shared out over the runs.
    state.counters["graphics"] = benchmark::Counter(canvases.LastStats().graphics, benchmark::Counter::kAvgIterations);
    state.counters["items"] = benchmark::Counter(canvases.LastStats().items, benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = benchmark::Counter(canvases.LastStats().vertices, benchmark::Counter::kAvgIterations);
}

// A whole frame in a headless window: layout, collection, sorting and the GL draw on llvmpipe.
void BM_CanvasFrameHeadless(benchmark::State& state) {
    WindowSettings settings;
    settings.headless = true;
    settings.width = 1920;
    settings.height = 1080;
    std::unique_ptr<Window> window;
    try {
        window = Window::Create(settings);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    {
        Engine engine;
        CanvasScene scene = Build();
        engine.Step(3);
        for (auto _ : state) engine.Step();
        const auto& frame = engine.GetSystem<RenderSystem>().LastFrame();
        state.counters["drawCalls"] = frame.drawCalls;
        state.counters["items"] = frame.items;
    }
    window.reset();
}

}  // namespace

BENCHMARK(BM_CanvasCollect)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFrameHeadless)->Unit(benchmark::kMicrosecond);
