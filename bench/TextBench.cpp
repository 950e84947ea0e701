// Text costs: laying out a 200-character rich-text block (markup, shaping, line breaking) with its
// glyphs already known, re-laying it in a new rect, and building its quads from a warm atlas.
#include <string>
#include <benchmark/benchmark.h>
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextLayout.h"
#include "Platform/Text/TextMeshGenerator.h"

namespace {

using namespace Platform;

// About 200 characters of Japanese with the tags the app writes (readings, colour, size, line breaks).
std::string Block() {
    std::string ruby = "<nobr>カ<space=-0.75em><voffset=1em><size=50%>か</size></voffset><space=0.25em><size=0%>あ</size></nobr>";
    std::string s;
    while (RichTextParser::Parse(s).characters.size() < 200) {
        s += "きょうは" + ruby + "ずを<color=#E8380D>かぞえ</color>ましょう。<size=120%>いくつ</size>あるかな？ Look at 3 apples.<br>";
    }
    return s;
}

TextLayoutSettings BlockSettings() {
    TextLayoutSettings s;
    s.text = Block();
    s.fontSize = 36;
    s.rect = {-600, -300, 1200, 600};
    return s;
}

void BM_LayoutRichText200(benchmark::State& state) {
    TextLayoutSettings s = BlockSettings();
    TextInfo warm = TextLayout::Compute(s);
    state.counters["characters"] = static_cast<double>(warm.characterCount);
    state.counters["lines"] = static_cast<double>(warm.lineCount);
    for (auto _ : state) {
        TextInfo info = TextLayout::Compute(s);
        benchmark::DoNotOptimize(info.characterInfo.data());
    }
}
BENCHMARK(BM_LayoutRichText200)->Unit(benchmark::kMicrosecond);

// The same text in another rect: the shaped text is kept.
void BM_RelayoutRichText200NewRect(benchmark::State& state) {
    TextLayoutSettings s = BlockSettings();
    TextLayout layout;
    layout.Update(s);
    bool wide = false;
    for (auto _ : state) {
        s.rect.width = (wide = !wide) ? 1200 : 900;
        benchmark::DoNotOptimize(layout.Update(s).characterInfo.data());
    }
}
BENCHMARK(BM_RelayoutRichText200NewRect)->Unit(benchmark::kMicrosecond);

void BM_AutoSizeRichText200(benchmark::State& state) {
    TextLayoutSettings s = BlockSettings();
    s.enableAutoSizing = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 72;
    TextLayout::Compute(s);
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Compute(s).fontSize);
}
BENCHMARK(BM_AutoSizeRichText200)->Unit(benchmark::kMicrosecond);

void BM_QuadsRichText200(benchmark::State& state) {
    TextInfo info = TextLayout::Compute(BlockSettings());
    ApplyTextColor(info, Color::Black());
    TextGeometry geometry;
    TextMeshOptions options;
    TextMeshGenerator::Generate(info, options, geometry);
    for (auto _ : state) {
        TextMeshGenerator::Generate(info, options, geometry);
        benchmark::DoNotOptimize(geometry.quadCount);
    }
}
BENCHMARK(BM_QuadsRichText200)->Unit(benchmark::kMicrosecond);

}  // namespace
