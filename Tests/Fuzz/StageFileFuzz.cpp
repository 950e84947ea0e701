// The stage files: a theme's stage list, the stage map's layout (places and curves, gzip on disk, so the
// input is wrapped as the build writes it), the boards of the rows-of-three work and the road puzzle's maps.
#include <zlib.h>
#include <string>
#include <vector>
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.h"
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"
#include "Tests/Fuzz/FuzzReader.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Stage.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleMap.h"

namespace {

std::vector<uint8_t> Gzipped(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using MyProject::ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor;
    const std::string text(Fuzz::Text(data, size));
    Fuzz::Refusing([&] { MyProject::JsonThemeWorkData::FromJson(text, "fuzz_theme.json"); });
    const std::vector<uint8_t> layout = Gzipped(text);
    Fuzz::Refusing([&] { ThemeWorkStageButtonLineEditor::ReadButtonLocalPositions(layout, "fuzz_map.json"); });
    Fuzz::Refusing([&] { ThemeWorkStageButtonLineEditor::ReadSplines(layout, "fuzz_map.json"); });
    Fuzz::Refusing([&] { MyProject::Gomoku::Gomoku1::JsonStage::Parse(text, "fuzz_board.json"); });
    return Fuzz::Refusing([&] { MyProject::RoadPuzzle::JsonMap::Parse(text, "fuzz_road.json"); });
}
