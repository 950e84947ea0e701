/*
 * Checks outline tracing and simplifying on tiny canvases typed as text, then runs the whole maker
 * on manifests written to a temporary folder. The maker tests call it several times into one
 * output folder, because sweeping can only be seen when an earlier run has left files behind, so
 * the order of those calls matters. The written outline and cell files are unpacked with zlib and
 * compared as parsed JSON, while the drawn picture is read back with stb and probed at single
 * pixels.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <zlib.h>
#include "Canvas.h"
#include "Maker.h"
#include "Outline.h"

namespace fs = std::filesystem;
using PictureMaker::Canvas;
using PictureMaker::OutlinePoint;

namespace {

// A canvas from rows of text: '#' opaque, anything else clear.
Canvas FromRows(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and the others must be no
    // shorter than it.
    Canvas canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // Casting to an index drops the fraction: a point at (2.5, 1.5) reads column 2 of row 1, so
    // the whole pixel takes its character's value.
    canvas.Fill([&](float x, float y) { return rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#'; }, {0, 0, 0, 1});
    return canvas;
}

// Pairs bring their own equality, so EXPECT_EQ can compare whole outlines. The comparison is exact
// and includes the order and the starting point.
std::vector<std::pair<float, float>> Pairs(const std::vector<OutlinePoint>& points) {
    std::vector<std::pair<float, float>> out;
    for (const OutlinePoint& p : points) out.emplace_back(p.x, p.y);
    return out;
}

// Unpacks one gzip stream in a single call into a fixed buffer of 1 MiB. Input that is cut short,
// damaged or unpacks to more than that does not reach the end of the stream and throws.
std::string Gunzip(const std::string& bytes) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib accept only a gzip wrapper, so a file in
    // plain zlib format fails here too.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2");
    std::string out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    // The length must be taken from the stream before inflateEnd, and inflateEnd comes before the
    // status check so that a throw does not leak zlib's state.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("not a whole gzip stream");
    return out;
}

}  // namespace

TEST(PictureOutline, TracesTheOuterEdgeOfTheLargestPatchClockwise) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<float, float>> corners;
    };
    // Corners are pixel edges, not pixel centres, with y downwards: the rectangle fills columns 2
    // to 4 and rows 1 to 2, so it runs from (2, 1) to (5, 3). Each non-empty list starts at the
    // left end of the patch's top row.
    const std::vector<Case> cases = {
        {"rectangle", {"......", "..###.", "..###.", "......"}, {{2, 1}, {5, 1}, {5, 3}, {2, 3}}},
        {"L shape", {"#..", "#..", "###"}, {{0, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 3}, {0, 3}}},
        // The hole is not part of the outer edge.
        {"ring", {"###", "#.#", "###"}, {{0, 0}, {3, 0}, {3, 3}, {0, 3}}},
        // Corner-touching pixels are one patch; the edge passes through the shared corner twice.
        {"diagonal", {"#.", ".#"}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}},
        // Only the bigger of two apart patches.
        {"two patches", {"#...##", "....##"}, {{4, 0}, {6, 0}, {6, 2}, {4, 2}}},
        {"blank", {"...", "..."}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pairs(PictureMaker::TraceOutline(FromRows(c.rows))), c.corners) << c.name;
}

TEST(PictureOutline, SimplifyingDropsStairStepsButKeepsCorners) {
    // A staircase triangle: its steps lie within a pixel of the slope.
    std::vector<std::string> rows;
    // Row y holds y + 1 opaque pixels and 19 - y clear ones, so every row is 20 wide and the right
    // edge moves out by one pixel per row.
    for (int y = 0; y < 20; ++y) rows.push_back(std::string(static_cast<size_t>(y + 1), '#') + std::string(static_cast<size_t>(19 - y), '.'));
    const std::vector<OutlinePoint> traced = PictureMaker::TraceOutline(FromRows(rows));
    // Each of the 20 rows adds two stair corners, and the left side adds two more, 42 in all. This
    // guards against a trace that is already short, which would make the simplifying checks pass
    // for nothing.
    ASSERT_GT(traced.size(), 30u);
    // The inner stair corners lie about 0.7 pixels from the line (0, 0) to (20, 20), well within
    // the tolerance of 1.5.
    const std::vector<OutlinePoint> simple = PictureMaker::SimplifyClosed(traced, 1.5f);
    EXPECT_LE(simple.size(), 4u);
    EXPECT_GE(simple.size(), 3u);
    // The right-angle corners survive.
    auto has = [&](float x, float y) {
        for (const OutlinePoint& p : simple)
            if (p.x == x && p.y == y) return true;
        return false;
    };
    EXPECT_TRUE(has(0, 0));
    EXPECT_TRUE(has(0, 20));
    EXPECT_TRUE(has(20, 20));

    // A corner of this square lies about 2.8 pixels from the diagonal that would replace it,
    // beyond the tolerance, so the outline must come back unchanged, order included.
    const std::vector<OutlinePoint> square = PictureMaker::TraceOutline(FromRows({"####", "####", "####", "####"}));
    EXPECT_EQ(Pairs(PictureMaker::SimplifyClosed(square, 1.5f)), Pairs(square));
}

TEST(PictureOutline, FileTextIsCentredYUpInThousandthsOfTheBox) {
    const std::vector<OutlinePoint> corners = {{0, 0}, {64, 0}, {64, 32}, {0, 32}};
    // A wide picture fits its long side to the box (as the card's picture keeps its aspect).
    const nlohmann::json json = nlohmann::json::parse(PictureMaker::OutlineJson(corners, 64, 32, 200));
    // The scale is 200 / 64 = 3.125. The corner (0, 0) lies 32 left of and 16 above the centre,
    // giving -100 and 50, or -100000 and 50000 in thousandths.
    const nlohmann::json expected = {{"a", {{{"x", -100000}, {"y", 50000}}, {{"x", 100000}, {"y", 50000}}, {{"x", 100000}, {"y", -50000}}, {{"x", -100000}, {"y", -50000}}}}};
    EXPECT_EQ(json, expected);
}

TEST(PictureOutline, TheMakerWritesEachNamedOutlineAndSweepsOldOnes) {
    std::string pattern = (fs::temp_directory_path() / "picture-outline-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path may be taken from the string only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern, out = dir / "out";
    // Every call reuses the same output folder. A null size leaves "outlineSize" out of the
    // manifest altogether.
    auto make = [&](nlohmann::json pictures, nlohmann::json size) {
        nlohmann::json manifest = {{"size", 64}, {"margin", 4}, {"pixelsPerUnit", 100}, {"pivot", {0.5, 0.5}},
                                   {"fonts", {{"emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}, {"text", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}}},
                                   {"pictures", std::move(pictures)}};
        if (!size.is_null()) manifest["outlineSize"] = size;
        // The unnamed stream closes at the end of this statement, so the manifest is fully on disk
        // before the maker reads it.
        std::ofstream(dir / "manifest.json") << manifest.dump();
        return PictureMaker::MakePictures({(dir / "manifest.json").string(), out.string(), "", ""});
    };
    const nlohmann::json both = nlohmann::json::array({{{"path", "s/a"}, {"emoji", "🍎"}, {"outline", "T/o/1.bytes"}},
                                                       {{"path", "s/b"}, {"shape", "square"}, {"outline", "T/o/2.bytes"}}});
    const auto result = make(both, 100);
    EXPECT_EQ(result.outlines, (std::vector<std::string>{"T/o/1.bytes", "T/o/2.bytes"}));
    auto list = [&] {
        std::ifstream file(out / "pictures.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string before = list();
    EXPECT_EQ(nlohmann::json::parse(before)["outlines"], nlohmann::json(result.outlines));
    // The bundle is packed again only when the list changes: a new look under the same paths must show.
    nlohmann::json recoloured = both;
    recoloured[1]["color"] = "#112233";
    make(recoloured, 100);
    EXPECT_NE(list(), before);
    // Going back to the first manifest must restore the list byte for byte, so nothing in it may
    // vary from run to run.
    make(both, 100);
    EXPECT_EQ(list(), before);
    std::ifstream in(out / "T/o/1.bytes", std::ios::binary);
    const nlohmann::json json = nlohmann::json::parse(Gunzip(std::string(std::istreambuf_iterator<char>(in), {})));
    ASSERT_GE(json["a"].size(), 8u);
    // Points on both sides of x = 0 show that the outline goes around the centre; a point exactly
    // at 0 counts as right.
    int left = 0, right = 0;
    for (const auto& p : json["a"]) {
        // Inside the drawing area: the margin is 4 of 64 pixels, 6250 thousandths of a 100 box.
        EXPECT_LE(std::abs(p["x"].get<int>()), 50000 - 6250);
        EXPECT_LE(std::abs(p["y"].get<int>()), 50000 - 6250);
        (p["x"].get<int>() < 0 ? left : right) += 1;
    }
    EXPECT_GT(left, 2);
    EXPECT_GT(right, 2);

    // Only the second entry is gone, so its outline must be swept while the one still named stays.
    make(nlohmann::json::array({{{"path", "s/a"}, {"emoji", "🍎"}, {"outline", "T/o/1.bytes"}}}), 100);
    EXPECT_TRUE(fs::exists(out / "T/o/1.bytes"));
    EXPECT_FALSE(fs::exists(out / "T/o/2.bytes"));

    // In turn: a path that climbs out of the output folder, a wrong extension, and two entries
    // claiming the same file.
    const nlohmann::json bad[] = {
        nlohmann::json::array({{{"path", "s/a"}, {"shape", "square"}, {"outline", "../1.bytes"}}}),
        nlohmann::json::array({{{"path", "s/a"}, {"shape", "square"}, {"outline", "T/o/1.json"}}}),
        nlohmann::json::array({{{"path", "s/a"}, {"shape", "square"}, {"outline", "T/1.bytes"}}, {{"path", "s/b"}, {"shape", "square"}, {"outline", "T/1.bytes"}}}),
    };
    for (const auto& pictures : bad) EXPECT_THROW(make(pictures, 100), std::invalid_argument) << pictures.dump();
    // Outlines need the box they are drawn in.
    EXPECT_THROW(make(both, nullptr), std::invalid_argument);
    // A failed ASSERT returns before this line and leaves the folder on disk.
    fs::remove_all(dir);
}

// A colouring drawing: strokes only, clear inside; its cell file holds the cells (rows from the bottom)
// whose centres its closed paths hold, an open line adding none, and goes with its entry. A silhouette
// file holds the cells the drawn picture covers.
TEST(PictureLineArt, StrokesTheOutlinesAndWritesTheCellsTheClosedPathsCover) {
    std::string pattern = (fs::temp_directory_path() / "picture-line-art-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern, out = dir / "out";
    auto make = [&](nlohmann::json pictures) {
        const nlohmann::json manifest = {{"size", 64}, {"margin", 4}, {"pixelsPerUnit", 100}, {"pivot", {0.5, 0.5}},
                                         {"fonts", {{"emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}, {"text", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}}},
                                         {"pictures", std::move(pictures)}};
        std::ofstream(dir / "manifest.json") << manifest.dump();
        return PictureMaker::MakePictures({(dir / "manifest.json").string(), out.string(), "", ""});
    };
    // A 16-pixel square in the middle of 32 and a line along the bottom, on cells of 8 pixels.
    const nlohmann::json drawing = {{"path", "s/d"}, {"shape", "lineArt"}, {"width", 32}, {"height", 32}, {"lineWidth", 2},
                                    {"paths", {{{"points", "8 8 24 8 24 24 8 24"}, {"closed", true}}, {{"points", "0 30 30 30"}, {"closed", false}}}},
                                    {"cells", {{"path", "TextAsset/c/d.json"}, {"size", 8}}}};
    const auto result = make(nlohmann::json::array({drawing}));
    EXPECT_EQ(result.cells, (std::vector<std::string>{"TextAsset/c/d.json"}));
    std::ifstream in(out / "TextAsset/c/d.json", std::ios::binary);
    const nlohmann::json cells = nlohmann::json::parse(Gunzip(std::string(std::istreambuf_iterator<char>(in), {})));
    // Cell centres lie at 4, 12, 20 and 28, and only 12 and 20 fall between the square's edges at
    // 8 and 24. That gives columns and rows 1 and 2, listed with x changing fastest.
    const nlohmann::json expected = {{"a", {{{"x", 1}, {"y", 1}}, {{"x", 2}, {"y", 1}}, {{"x", 1}, {"y", 2}}, {{"x", 2}, {"y", 2}}}}};
    EXPECT_EQ(cells, expected);

    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA whatever the file holds, which is why alpha sits at offset 3 of each
    // four bytes. Rows here count from the top, unlike the cells.
    unsigned char* rgba = stbi_load((out / "s/d.png").string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(rgba, nullptr);
    auto alpha = [&](int x, int y) { return rgba[(y * width + x) * 4 + 3]; };
    EXPECT_EQ(alpha(16, 16), 0) << "the inside stays clear for the paint beneath";
    // A stroke 2 wide centred on x = 8 covers 7 to 9, so pixel 8 is fully covered and its alpha is
    // exactly 255.
    EXPECT_EQ(alpha(8, 16), 255) << "the square's edge";
    EXPECT_EQ(alpha(15, 30), 255) << "the open line";
    EXPECT_EQ(alpha(16, 4), 0);
    stbi_image_free(rgba);

    // Dropped from the manifest, the cell file leaves with its picture.
    make(nlohmann::json::array({{{"path", "s/e"}, {"shape", "circle"}}}));
    EXPECT_FALSE(fs::exists(out / "TextAsset/c/d.json"));

    // Three refusals: cells asked of a shape other than a line drawing, a cell file outside
    // TextAsset, and an odd count of numbers that leaves a point without its y.
    nlohmann::json onCircle = {{"path", "s/a"}, {"shape", "circle"}, {"cells", {{"path", "TextAsset/c/a.json"}, {"size", 8}}}};
    nlohmann::json outsideTextAsset = drawing;
    outsideTextAsset["cells"]["path"] = "c/d.json";
    nlohmann::json brokenPoints = drawing;
    brokenPoints["paths"][0]["points"] = "8 8 24";
    for (const auto& bad : {onCircle, outsideTextAsset, brokenPoints})
        EXPECT_THROW(make(nlohmann::json::array({bad})), std::invalid_argument) << bad.dump();

    // A silhouette: the cells at least half covered, whatever the shape. A band 8 pixels high across a
    // 32-pixel picture, its top on a cell edge, covers the third row of 8-pixel cells from the bottom.
    const nlohmann::json band = {{"path", "s/b"}, {"shape", "lineArt"}, {"width", 32}, {"height", 32}, {"lineWidth", 8},
                                 {"paths", {{{"points", "0 12 32 12"}, {"closed", false}}}},
                                 {"silhouette", {{"path", "TextAsset/erase/b.json"}, {"size", 8}}}};
    // The stroke covers y 8 to 16 from the top, the second of four rows, which is y = 2 counted
    // from the bottom. Unlike the centred square, this would expose a missing flip. Silhouette
    // files are reported in the same list as cell files.
    EXPECT_EQ(make(nlohmann::json::array({band})).cells, (std::vector<std::string>{"TextAsset/erase/b.json"}));
    std::ifstream silhouette(out / "TextAsset/erase/b.json", std::ios::binary);
    const nlohmann::json bandCells = nlohmann::json::parse(Gunzip(std::string(std::istreambuf_iterator<char>(silhouette), {})));
    const nlohmann::json bandExpected = {{"a", {{{"x", 0}, {"y", 2}, {"z", 0}}, {{"x", 1}, {"y", 2}, {"z", 0}}, {{"x", 2}, {"y", 2}, {"z", 0}}, {{"x", 3}, {"y", 2}, {"z", 0}}}}};
    EXPECT_EQ(bandCells, bandExpected);
    // The band shows that a line drawing may have a silhouette, so what is refused here is naming
    // both files in one entry.
    nlohmann::json bothFiles = drawing;
    bothFiles["silhouette"] = {{"path", "TextAsset/erase/d.json"}, {"size", 8}};
    nlohmann::json silhouetteOutsideTextAsset = band;
    silhouetteOutsideTextAsset["silhouette"]["path"] = "erase/b.json";
    for (const auto& bad : {bothFiles, silhouetteOutsideTextAsset}) EXPECT_THROW(make(nlohmann::json::array({bad})), std::invalid_argument) << bad.dump();
    fs::remove_all(dir);
}
