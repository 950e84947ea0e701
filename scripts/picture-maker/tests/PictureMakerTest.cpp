/*
 * Runs MakePictures end to end: a test builds a JSON manifest, writes it to a throwaway folder,
 * lets the maker render into a subfolder, then reads the files back and checks pixels, extents or
 * file names. Manifest supplies the shared settings, so the pixel coordinates in the tests follow
 * from a 64-pixel side with a 4-pixel margin unless an entry sets its own width and height. Decode
 * turns a PNG into a Decoded RGBA buffer, and MakeOne bundles these steps for a single entry. Two
 * tests leave files aside and call IsSafeResourcePath and ParseColor directly. Each test that
 * renders works in its own TempDir, and must read its output before that object goes out of scope.
 */
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include "Canvas.h"
#include "Maker.h"

namespace fs = std::filesystem;
using PictureMaker::MakeOptions;
using PictureMaker::MakePictures;

namespace {

// Ties a folder to a scope, so it is removed even when a fatal check or an exception leaves the
// test early. Pass it by reference, as MakeOne does: a copy would hold the same path, and its
// destructor would delete the folder while the original is still in use.
class TempDir {
public:
    TempDir() {
        // mkdtemp needs the name to end in six X characters and overwrites them in place, which is
        // why the pattern is a writable string and m_path is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "picture-maker-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Wraps a list of entries in the settings the tests share. A size of 64 with a margin of 4 leaves
// a drawing area of 56 pixels, from pixel 4 to pixel 59, and many expected coordinates below are
// worked out from that, so changing either number means reworking them. The two fonts are absolute
// paths and must be installed on the machine for the emoji and text entries to render.
nlohmann::json Manifest(nlohmann::json pictures) {
    return {{"size", 64},
            {"margin", 4},
            {"pixelsPerUnit", 100},
            {"pivot", {0.5, 0.5}},
            {"fonts",
             {{"emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}, {"text", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}}},
            {"pictures", std::move(pictures)}};
}

// One picture of every kind the tool draws.
nlohmann::json EveryKind() {
    return nlohmann::json::array({
        {{"path", "common_sprite/id1"}, {"emoji", "🍎"}},
        {{"path", "hiragana_character/000"}, {"text", "あ"}, {"color", "#3a3f4b"}},
        {{"path", "shape/circle"}, {"shape", "circle"}, {"color", "#ef5350"}},
        {{"path", "shape/square"}, {"shape", "square"}},
        {{"path", "shape/triangle"}, {"shape", "triangle"}},
        {{"path", "shape/star"}, {"shape", "star"}},
        {{"path", "block/red"}, {"shape", "block"}, {"color", "#ef5350"}},
        {{"path", "coin/10"}, {"shape", "coin"}, {"value", 10}},
        {{"path", "clock/03_30"}, {"shape", "clock"}, {"hour", 3}, {"minute", 30}},
        {{"path", "clock/face"}, {"shape", "clockface"}, {"color", "#42a5f5"}, {"rim", 0.1}},
        {{"path", "clock/hand"}, {"shape", "clockhand"}, {"color", "#3b6fd4"}, {"length", 0.7}, {"cap", true}},
        {{"path", "seal/usagi"}, {"emoji", "🐰"}, {"style", "sticker"}},
        {{"path", "seal_outline/usagi"}, {"emoji", "🐰"}, {"style", "silhouette"}},
        {{"path", "work_thumbnail/kana"}, {"shape", "card"}, {"color", "#f27a9b"}, {"label", "あ"}},
        {{"path", "seal/tombo"}, {"shape", "dragonfly"}, {"style", "sticker"}},
        {{"path", "level/1"}, {"shape", "level"}, {"color", "#66bb6a"}, {"label", "1"}},
        {{"path", "medal/r1"}, {"shape", "medal"}, {"metal", "bronze"}, {"color", "#f46a5e"}, {"label", "1"}},
        {{"path", "dekitate/dekitate-moji"}, {"shape", "badge"}, {"color", "#f46a5e"}, {"label", "できたて"}},
        {{"path", "work_file/frame-moji"}, {"shape", "frame"}, {"color", "#ff8f85"}},
        {{"path", "work_folder_dialog_window/work-bg-moji1"}, {"shape", "panel"}, {"color", "#ff8f85"}, {"fill", "#fffaf2"}},
        {{"path", "work_file/work-moji"}, {"shape", "sheet"}, {"color", "#f46a5e"}, {"label", "あ"}},
        {{"path", "work_folder/work-folder-moji"}, {"shape", "folder"}, {"color", "#f46a5e"}, {"label", "あ"}},
        {{"path", "player_icon/1"}, {"shape", "avatar"}, {"face", "🐶"}, {"color", "#ffe0b2"}, {"ring", "#ffb74d"}},
        {{"path", "shape/heart"}, {"shape", "heart"}, {"color", "#ef5350"}},
        {{"path", "color/red"}, {"shape", "blot"}, {"color", "#e53935"}},
        {{"path", "work_background_preview/sea"}, {"shape", "scene"}, {"sky", "#9fd8f7"}, {"ground", "#3f9ad6"}, {"face", "🐳"}},
        {{"path", "compare/pencil"}, {"shape", "pencil"}, {"length", 0.5}},
        {{"path", "pattern/shirt"}, {"shape", "shirt"}, {"pattern", "dot"}},
        {{"path", "pattern/umbrella"}, {"shape", "umbrella"}, {"pattern", "star"}},
        {{"path", "wanted/cat_hat"}, {"layers", {{{"emoji", "🐱"}, {"at", {0.5, 0.6}}, {"size", {0.8, 0.8}}}, {{"emoji", "🎩"}, {"at", {0.5, 0.2}}, {"size", {0.5, 0.3}}}}}},
    });
}

// Must equal the number of entries in EveryKind; adding an entry there without raising this breaks
// the two tests that compare against it.
constexpr size_t kEveryKindCount = 30;

// Each call for a folder overwrites the same manifest.json. A test that needs two manifests in one
// folder therefore has to run MakePictures on the first before writing the second.
fs::path WriteManifest(const fs::path& dir, const nlohmann::json& manifest) {
    fs::path file = dir / "manifest.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned.
    std::ofstream(file) << manifest.dump();
    return file;
}

// Maps each regular file below dir to its full bytes. The map sorts by name, so the order in which
// the file system lists entries has no effect on a comparison, and folders themselves are not
// recorded.
std::map<std::string, std::string> ReadTree(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        // The key is the path relative to dir with forward slashes, which lets trees under two
        // different roots compare equal.
        files[e.path().lexically_relative(dir).generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A picture as four bytes per pixel, red, green, blue, alpha, row by row from the top, so y grows
// downward. rgba holds width * height * 4 bytes.
struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // No range check: x must be below width and y below height. In a picture 64 wide, pixel (2, 1)
    // has its alpha at (1 * 64 + 2) * 4 + 3 = 267.
    int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    // Rows holding any visible pixel.
    int InkHeight() const {
        // These starting values lie outside the picture on opposite sides, so the first visible
        // pixel replaces both, and a blank picture keeps bottom < top and yields 0. The result is
        // the span from first to last inked row, with blank rows in between counted too: ink on
        // rows 10 and 13 gives 4.
        int top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Alpha(x, y) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
        return bottom < top ? 0 : bottom - top + 1;
    }
};

// Throws when the file is missing or is no readable image, which fails the calling test before it
// can index an empty buffer.
Decoded Decode(const fs::path& png) {
    Decoded d;
    int channels = 0;
    // The final 4 makes stb return RGBA whatever the file stores, and the index arithmetic
    // throughout relies on it; channels merely receives the file's own count.
    unsigned char* data = stbi_load(png.string().c_str(), &d.width, &d.height, &channels, 4);
    if (!data) throw std::runtime_error("cannot decode " + png.string());
    // The pixels are copied out because the buffer belongs to stb and has to go back through
    // stbi_image_free. The result stays valid after the file and its folder are gone.
    d.rgba.assign(data, data + static_cast<size_t>(d.width) * d.height * 4);
    stbi_image_free(data);
    return d;
}

}  // namespace

TEST(PictureMaker, TheSameManifestGivesTheSameBytes) {
    TempDir dir;
    const fs::path manifest = WriteManifest(dir.Path(), Manifest(EveryKind()));
    // The fields are the manifest, the output folder, the contact sheet's path and the path prefix
    // that picks its pictures; only the contact sheet test fills the last two. The second run gets
    // a folder of its own, so it has to produce each file anew.
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "a").string(), "", ""});
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "b").string(), "", ""});
    // The manifest lies beside a and b, not inside them, so it is not counted. The expected total
    // is 30 * 2 + 1 = 61 files, and checking it stops two equally incomplete trees from passing as
    // equal.
    const auto a = ReadTree(dir.Path() / "a"), b = ReadTree(dir.Path() / "b");
    // Every picture with its settings file, and the list.
    EXPECT_EQ(a.size(), kEveryKindCount * 2 + 1);
    EXPECT_EQ(a, b);
}

TEST(PictureMaker, PicturesAreSquareOnAClearGroundWithTheirSpriteSettings) {
    TempDir dir;
    const fs::path manifest = WriteManifest(dir.Path(), Manifest(EveryKind()));
    const auto result = MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    // The paths come back without an extension; the loop adds .png and .png.meta.json to find the
    // two files of each entry.
    ASSERT_EQ(result.paths.size(), kEveryKindCount);
    for (const std::string& path : result.paths) {
        const Decoded d = Decode(dir.Path() / "out" / (path + ".png"));
        EXPECT_EQ(d.width, 64) << path;
        EXPECT_EQ(d.height, 64) << path;
        // The margin stays clear; the middle is drawn.
        EXPECT_EQ(d.Alpha(0, 0), 0) << path;
        // The area inside the margin ends at pixel 59, so (63, 63) is in the far margin, just as
        // column 1 is in the left one.
        EXPECT_EQ(d.Alpha(63, 63), 0) << path;
        EXPECT_EQ(d.Alpha(1, 32), 0) << path;
        // Counts visible pixels in the central 16 by 16 square. More than 16 of its 256 must show,
        // a low bar that thin drawings such as a clock hand can also pass.
        int drawn = 0;
        for (int y = 24; y < 40; ++y)
            for (int x = 24; x < 40; ++x) drawn += d.Alpha(x, y) > 0;
        EXPECT_GT(drawn, 16) << path;
        std::ifstream meta(dir.Path() / "out" / (path + ".png.meta.json"));
        const auto j = nlohmann::json::parse(meta);
        EXPECT_EQ(j["pivot"], nlohmann::json({0.5, 0.5})) << path;
        EXPECT_EQ(j["pixelsPerUnit"], 100) << path;
    }
    // The list has to name the same paths in the same order as the returned result, since JSON
    // arrays compare element by element.
    std::ifstream list(dir.Path() / "out" / "pictures.json");
    EXPECT_EQ(nlohmann::json::parse(list)["pictures"], nlohmann::json(result.paths));
}

TEST(PictureMaker, CharactersKeepTheirSizeWithinTheFont) {
    // Fitting each glyph's ink to the box would blow a long-vowel bar up to a full block.
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "a"}, {"text", "あ"}}, {{"path", "bar"}, {"text", "ー"}}})));
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    const int a = Decode(dir.Path() / "out/a.png").InkHeight(), bar = Decode(dir.Path() / "out/bar.png").InkHeight();
    // The tall character must use most of the 56 available rows, and the bar must stay under a
    // quarter of it: if the character spans 44 rows, the bar may span at most 10.
    EXPECT_GT(a, 40);
    EXPECT_LT(bar * 4, a);
}

TEST(PictureMaker, RejectsEntriesItCannotDrawNamingThem) {
    // One broken manifest and a piece of the message it must cause. The message is matched as a
    // substring, so a case can leave out wording that may vary. Apart from the three path cases at
    // the top, each expected text starts by naming the entry, picture 'x'.
    struct Case {
        const char* what;
        nlohmann::json pictures;
        const char* message;
    };
    // The badge case expects the JSON library's own wording inside a std::invalid_argument. The
    // library's exception is not of that type, so the maker has to catch it and throw it again
    // with the entry's name in front.
    const Case cases[] = {
        {"path outside the folder", {{{"path", "../x"}, {"shape", "circle"}}}, "unsafe picture path '../x'"},
        {"absolute path", {{{"path", "/x"}, {"shape", "circle"}}}, "unsafe picture path '/x'"},
        {"repeated path", {{{"path", "x"}, {"shape", "circle"}}, {{"path", "x"}, {"shape", "star"}}}, "picture path 'x' appears twice"},
        {"unknown shape", {{{"path", "x"}, {"shape", "moon"}}}, "picture 'x': unknown shape 'moon'"},
        {"no kind", {{{"path", "x"}}}, "picture 'x': an entry needs"},
        {"emoji the font lacks", {{{"path", "x"}, {"emoji", "あ"}}}, "picture 'x': the emoji font has no"},
        {"two emoji", {{{"path", "x"}, {"emoji", "🍎🍌"}}}, "picture 'x': an emoji picture takes one character"},
        {"bad colour", {{{"path", "x"}, {"shape", "circle"}, {"color", "red"}}}, "picture 'x': colour must be"},
        {"clock time", {{{"path", "x"}, {"shape", "clock"}, {"hour", 25}}}, "picture 'x': clock time out of range"},
        {"emoji style", {{{"path", "x"}, {"emoji", "🍎"}, {"style", "shiny"}}}, "picture 'x': unknown emoji style 'shiny'"},
        {"shape style", {{{"path", "x"}, {"shape", "star"}, {"style", "shiny"}}}, "picture 'x': unknown shape style 'shiny'"},
        {"medal metal", {{{"path", "x"}, {"shape", "medal"}, {"metal", "tin"}}}, "picture 'x': unknown metal 'tin'"},
        {"badge without text", {{{"path", "x"}, {"shape", "badge"}}}, "picture 'x': [json.exception.out_of_range.403] key 'label' not found"},
        {"avatar face the font lacks", {{{"path", "x"}, {"shape", "avatar"}, {"face", "あ"}}}, "picture 'x': the emoji font has no"},
        {"too narrow", {{{"path", "x"}, {"shape", "level"}, {"label", "1"}, {"width", 8}}}, "picture 'x': picture size out of range"},
        {"too tall", {{{"path", "x"}, {"shape", "frame"}, {"height", 4096}}}, "picture 'x': picture size out of range"},
        {"unknown pattern", {{{"path", "x"}, {"shape", "shirt"}, {"pattern", "plaid"}}}, "picture 'x': unknown pattern 'plaid'"},
        {"pencil direction", {{{"path", "x"}, {"shape", "pencil"}, {"direction", "left"}}}, "picture 'x': pencil direction must be"},
        {"no pencils", {{{"path", "x"}, {"shape", "pencil"}, {"count", 0}}}, "picture 'x': pencil count 1..20"},
        {"stage part", {{{"path", "x"}, {"shape", "stage"}, {"part", "sea"}}}, "picture 'x': stage part must be"},
        {"cell block without rows", {{{"path", "x"}, {"shape", "cellBlock"}, {"rows", nlohmann::json::array()}}}, "picture 'x': a cell block needs \"rows\""},
        {"no layers", {{{"path", "x"}, {"layers", nlohmann::json::array()}}}, "picture 'x': \"layers\" must list at least one layer"},
        {"layer emoji the font lacks", {{{"path", "x"}, {"layers", {{{"emoji", "あ"}, {"at", {0.5, 0.5}}, {"size", {1, 1}}}}}}}, "picture 'x': the emoji font has no"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto manifest = WriteManifest(dir.Path(), Manifest(c.pictures));
        // Only std::invalid_argument is accepted. Another exception type passes this handler and
        // fails the test, and a run without an error is recorded by ADD_FAILURE, which lets the
        // remaining cases continue.
        try {
            MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(PictureMaker, APictureMayTakeItsOwnSizeWithItsMarginScaled) {
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({
                                                        {{"path", "level/1"}, {"shape", "level"}, {"label", "1"}, {"width", 128}, {"height", 64}},
                                                        {{"path", "frame"}, {"shape", "frame"}, {"width", 96}, {"height", 112}},
                                                    })));
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    // Alpha values cannot be negative, so a sum of 0 means both columns are clear. Column 125
    // mirrors column 2 in a picture 128 wide (127 - 2), and column 6 lies just inside the 4-pixel
    // margin.
    const Decoded level = Decode(dir.Path() / "out/level/1.png");
    EXPECT_EQ(level.width, 128);
    EXPECT_EQ(level.height, 64);
    // The margin of a 64-pixel side is the manifest's 4 pixels: clear outside, drawn just inside.
    for (int y = 0; y < 64; ++y) EXPECT_EQ(level.Alpha(2, y) + level.Alpha(125, y), 0) << y;
    EXPECT_GT(level.Alpha(64, 32), 250);
    EXPECT_GT(level.Alpha(6, 32), 0);
    // A 96-pixel square centred in 112 rows would start at row (112 - 96) / 2 = 8 even before its
    // own margin. Ink on row 8 and on its mirror, row 111 - 8 = 103, therefore shows that the full
    // height is used.
    const Decoded frame = Decode(dir.Path() / "out/frame.png");
    EXPECT_EQ(frame.width, 96);
    EXPECT_EQ(frame.height, 112);
    // A frame reaches near all four edges of its own rectangle, not a square within it.
    EXPECT_GT(frame.Alpha(48, 8), 0);
    EXPECT_GT(frame.Alpha(48, 103), 0);
    EXPECT_EQ(frame.Alpha(48, 1), 0);
}

TEST(PictureMaker, MedalsShowTheirMetal) {
    // The expected colours are repeated here, so a change to the maker's metal colours has to be
    // made in this table too. The medal's own color stays the same in the three cases, which
    // leaves the metal as the only difference.
    struct Case {
        const char* metal;
        const char* color;
    };
    for (const Case& c : {Case{"gold", "#f2be2c"}, Case{"silver", "#c4ccd6"}, Case{"bronze", "#d08a4e"}}) {
        TempDir dir;
        const auto manifest = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "m"}, {"shape", "medal"}, {"metal", c.metal},
                                                                                          {"color", "#3bb4cf"}, {"width", 128}, {"height", 128}}})));
        MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
        const Decoded d = Decode(dir.Path() / "out/m.png");
        // On the disc's rim, right of the star: the metal itself.
        const auto expected = PictureMaker::ParseColor(c.color);
        // Byte offset of pixel (97, 78). ParseColor gives channels from 0 to 1, so they are scaled
        // by 255: gold's red is 0xf2 = 242 and may read 240 to 244. Alpha must be exactly 255,
        // which rules out a soft edge pixel whose colour would be mixed.
        const size_t at = (static_cast<size_t>(78) * d.width + 97) * 4;
        EXPECT_NEAR(d.rgba[at], expected.r * 255, 2) << c.metal;
        EXPECT_NEAR(d.rgba[at + 1], expected.g * 255, 2) << c.metal;
        EXPECT_NEAR(d.rgba[at + 2], expected.b * 255, 2) << c.metal;
        EXPECT_EQ(d.rgba[at + 3], 255) << c.metal;
    }
}

TEST(PictureMaker, APanelWithoutFillIsARingWithAClearMiddle) {
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "ring"}, {"shape", "panel"}, {"color", "#3bb4cf"}},
                                                                                      {{"path", "filled"}, {"shape", "panel"}, {"color", "#3bb4cf"}, {"fill", "#ffffff"}}})));
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    const Decoded ring = Decode(dir.Path() / "out/ring.png"), filled = Decode(dir.Path() / "out/filled.png");
    EXPECT_EQ(ring.Alpha(32, 32), 0);
    // Row 5 is the second row inside the 4-pixel margin, so this pixel belongs to the ring itself.
    EXPECT_EQ(ring.Alpha(32, 5), 255);
    EXPECT_EQ(filled.Alpha(32, 32), 255);
    // Red channel of the centre pixel. The ring's colour has red 0x3b = 59 and the fill has 255,
    // so this tells the fill from a panel painted in the ring's colour throughout.
    EXPECT_EQ(filled.rgba[(32 * 64 + 32) * 4], 255);
}

// Road tiles join edge to edge only on the sides their piece names; a car's headlights sit at its nose.
TEST(PictureMaker, RoadsReachTheEdgesTheyJoinAndCarsFaceTheirWay) {
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(nlohmann::json::array(
        {{{"path", "straight"}, {"shape", "road"}, {"piece", "straight"}}, {{"path", "corner"}, {"shape", "road"}, {"piece", "corner"}},
         {{"path", "car_left"}, {"shape", "car"}, {"direction", "left"}}, {{"path", "car_down"}, {"shape", "car"}, {"direction", "down"}}})));
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    const Decoded straight = Decode(dir.Path() / "out/straight.png"), corner = Decode(dir.Path() / "out/corner.png");
    // Roads ignore the margin that other kinds keep: the outermost pixels carry ink wherever a
    // neighbour joins. A straight piece joins left and right, a corner joins left and top, and the
    // remaining sides must be clear at their middles.
    EXPECT_GT(straight.Alpha(0, 32), 0);
    EXPECT_GT(straight.Alpha(63, 32), 0);
    EXPECT_EQ(straight.Alpha(32, 0), 0);
    EXPECT_EQ(straight.Alpha(32, 63), 0);
    EXPECT_GT(corner.Alpha(0, 32), 0);
    EXPECT_GT(corner.Alpha(32, 0), 0);
    EXPECT_EQ(corner.Alpha(63, 32), 0);
    EXPECT_EQ(corner.Alpha(32, 63), 0);
    // The headlights are yellow: much red and green, little blue.
    auto yellowAt = [](const Decoded& d, int x, int y) {
        const unsigned char* p = &d.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4];
        return p[3] > 0 && p[0] > 200 && p[1] > 180 && p[2] < 150;
    };
    // Counts yellow pixels in one half of the picture. horizontal picks the axis and low picks the
    // half nearer 0: with low set, along runs 0 to 31, otherwise 63 down to 32. So (true, true) is
    // the left half and (false, false) is the lower half.
    auto yellowSide = [&](const Decoded& d, bool horizontal, bool low) {
        int count = 0;
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 32; ++b) {
                const int along = low ? b : 63 - b;
                count += horizontal ? yellowAt(d, along, a) : yellowAt(d, a, along);
            }
        return count;
    };
    const Decoded left = Decode(dir.Path() / "out/car_left.png"), down = Decode(dir.Path() / "out/car_down.png");
    EXPECT_GT(yellowSide(left, true, true), 0);
    EXPECT_EQ(yellowSide(left, true, false), 0);
    EXPECT_GT(yellowSide(down, false, false), 0) << "rows grow downward in the picture";
    EXPECT_EQ(yellowSide(down, false, true), 0);
    // The piece name has to be checked as well: an unknown one is refused, not drawn as some
    // default. The earlier pictures are already decoded, so overwriting the manifest here does no
    // harm.
    EXPECT_THROW(MakePictures(MakeOptions{WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "x"}, {"shape", "road"}, {"piece", "cross"}}}))).string(),
                                          (dir.Path() / "out2").string(), "", ""}),
                 std::invalid_argument);
}

// The rocket flies nose first to the right: its body colour spans the middle, its flame sits at the left
// end only.
TEST(PictureMaker, ARocketPointsItsNoseRightAndItsFlameLeft) {
    TempDir dir;
    MakePictures(MakeOptions{WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "rocket"}, {"shape", "rocket"}, {"color", "#1e88e5"}}}))).string(),
                             (dir.Path() / "out").string(), "", ""});
    const Decoded rocket = Decode(dir.Path() / "out/rocket.png");
    auto pixel = [&](int x, int y) { return &rocket.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4]; };
    int flameLeft = 0, flameRight = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const unsigned char* p = pixel(x, y);
            // Strong red, medium to strong green and little blue cover orange to yellow. The body
            // colour #1e88e5 has red 30, so it can't be counted as flame, and the alpha limit
            // leaves out faint edge pixels.
            const bool flame = p[3] > 200 && p[0] > 230 && p[1] > 150 && p[2] < 120;
            (x < 32 ? flameLeft : flameRight) += flame;
        }
    EXPECT_GT(flameLeft, 0);
    EXPECT_EQ(flameRight, 0);
    // A point left of the middle but still on the body. The body colour's blue is 229 and its red
    // 30, which the limits of 200 and 60 allow for with some room for shading.
    const unsigned char* body = pixel(22, 32);
    EXPECT_EQ(body[3], 255);
    EXPECT_GT(body[2], 200) << "the body has the rocket's colour";
    EXPECT_LT(body[0], 60);
    // Row 4 is the first row inside the margin, so a rocket drawn to the full height would put ink
    // here.
    EXPECT_EQ(rocket.Alpha(32, 4), 0) << "seen from the side: low, not tall";
}

// The heaps' toy block fills its canvas in the heaps' oblique view: the top face lightest, the face
// toward the viewer's left in the colour, the right face darkest; the corners off the block stay clear.
TEST(PictureMaker, AnObliqueBlockShowsItsTopAndTwoNearFaces) {
    TempDir dir;
    MakePictures(MakeOptions{WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "b"}, {"shape", "obliqueBlock"}, {"color", "#f5b942"},
                                                                                           {"width", 175}, {"height", 200}}}))).string(),
                             (dir.Path() / "out").string(), "", ""});
    const Decoded block = Decode(dir.Path() / "out/b.png");
    // Fatal, because the lambda below multiplies by a fixed width of 175 and would read the wrong
    // pixels, or past the buffer, in another size.
    ASSERT_EQ(block.width, 175);
    ASSERT_EQ(block.height, 200);
    // Returns the sum of the three colour channels, 0 to 765, as a measure of brightness. It also
    // checks that the pixel is opaque, so a sample that misses the block is reported and not just
    // compared as dark.
    const auto light = [&](int x, int y) {
        const unsigned char* p = &block.rgba[(static_cast<size_t>(y) * 175 + static_cast<size_t>(x)) * 4];
        EXPECT_EQ(p[3], 255) << x << ", " << y;
        return p[0] + p[1] + p[2];
    };
    // The face centres: top (0, 0.5625), left (-0.3125, -0.28125), right (0.53125, -0.15625) units from the middle.
    const int top = light(87, 46), left = light(57, 127), right = light(138, 115);
    EXPECT_GT(top, left);
    EXPECT_GT(left, right);
    for (auto [x, y] : {std::pair{2, 2}, {172, 2}, {2, 197}, {172, 197}}) EXPECT_EQ(block.Alpha(x, y), 0) << x << ", " << y;
}

// A cell block fills its canvas a cell at a time: the cells a digit row names are opaque in their middles,
// the empty cell of an L stays clear, and the two cells of the block join with no gap between them while
// a thin clear edge runs round the block's outside, so neighbouring blocks read apart.
TEST(PictureMaker, ACellBlockCoversItsCellsJoinedAndLeavesTheEmptyOnesClear) {
    TempDir dir;
    MakePictures(MakeOptions{WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "l"}, {"shape", "cellBlock"}, {"color", "#42a5f5"},
                                                                                           {"rows", {"10", "11"}}, {"width", 200}, {"height", 200}}}))).string(),
                             (dir.Path() / "out").string(), "", ""});
    const Decoded block = Decode(dir.Path() / "out/l.png");
    ASSERT_EQ(block.width, 200);
    // Two rows of two digits on 200 by 200 pixels make cells of 100 pixels, so the cell in column
    // c and row r has its middle at (50 + 100c, 50 + 100r). The 0 in "10" is the cell around (150,
    // 50).
    for (auto [x, y] : {std::pair{50, 50}, {50, 150}, {150, 150}}) EXPECT_EQ(block.Alpha(x, y), 255) << "a cell of the block " << x << ", " << y;
    EXPECT_EQ(block.Alpha(150, 50), 0) << "the empty cell";
    EXPECT_EQ(block.Alpha(100, 150), 255) << "joined between two cells of the block";
    EXPECT_EQ(block.Alpha(50, 100), 255);
    // The last point, (150, 101), is not on the canvas border: it is the second pixel row of the
    // lower right cell, right under the empty one. The clear edge must follow the L inward there
    // as well.
    for (auto [x, y] : {std::pair{0, 50}, {50, 0}, {199, 150}, {150, 199}, {150, 101}}) EXPECT_EQ(block.Alpha(x, y), 0) << "the outer edge " << x << ", " << y;
}

TEST(PictureMaker, PicturesDroppedFromTheManifestLeaveTheFolder) {
    TempDir dir;
    const fs::path out = dir.Path() / "out";
    auto both = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "s/a"}, {"shape", "circle"}}, {{"path", "s/b"}, {"shape", "star"}}})));
    MakePictures(MakeOptions{both.string(), out.string(), "", ""});
    std::ofstream(out / "notes.txt") << "not a picture";
    // This overwrites the file that both points to, so it has to come after the first run. The
    // output folder is kept between the runs, which gives the second one something to remove.
    auto one = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "s/a"}, {"shape", "circle"}}})));
    const auto result = MakePictures(MakeOptions{one.string(), out.string(), "", ""});
    // Two files go for the one dropped picture: its PNG and its settings file. notes.txt shows
    // that files the maker did not write are left alone.
    EXPECT_EQ(result.removed, 2);
    EXPECT_TRUE(fs::exists(out / "s/a.png"));
    EXPECT_FALSE(fs::exists(out / "s/b.png"));
    EXPECT_FALSE(fs::exists(out / "s/b.png.meta.json"));
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
}

TEST(PictureMaker, ContactSheetHoldsTheChosenPictures) {
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(EveryKind()));
    // The sheet is written beside the output folder, not in it.
    const fs::path sheet = dir.Path() / "sheet.png";
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), sheet.string(), "shape/"});
    const Decoded d = Decode(sheet);
    // Four shapes fit one row of sixteen 96-pixel cells.
    EXPECT_EQ(d.width, 16 * 96);
    EXPECT_EQ(d.height, 96);
}

TEST(PictureMaker, ResourcePathRules) {
    struct Case {
        const char* path;
        bool safe;
    };
    // The refused paths cover an empty name, empty segments (doubled, leading or trailing slash),
    // the segments . and .., and a backslash. A single plain segment without a folder is accepted.
    for (const Case& c : {Case{"common_sprite/id1", true}, Case{"a", true}, Case{"", false}, Case{"a//b", false}, Case{"a/./b", false},
                          Case{"a/../b", false}, Case{"a\\b", false}, Case{"a/", false}, Case{"/a", false}})
        EXPECT_EQ(PictureMaker::IsSafeResourcePath(c.path), c.safe) << c.path;
}

TEST(PictureMaker, ColoursParseAsHexOnly) {
    // Eight digits carry alpha last, here 0x80 = 128 of 255; six digits mean fully opaque. Letters
    // count in either case, while a missing #, a digit count other than these or a character that
    // is not hexadecimal throws.
    const auto red = PictureMaker::ParseColor("#ff000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_NEAR(red.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(PictureMaker::ParseColor("#00FF00").a, 1.0f);
    for (const char* bad : {"", "ff0000", "#ff000", "#gg0000", "#ff0000801"}) EXPECT_THROW(PictureMaker::ParseColor(bad), std::invalid_argument) << bad;
}

namespace {

// Columns (or rows) of a picture that hold any visible pixel, between the first and the last.
int InkSpan(const Decoded& d, bool across) {
    int first = -1, last = -1;
    for (int i = 0; i < (across ? d.width : d.height); ++i) {
        bool any = false;
        for (int j = 0; j < (across ? d.height : d.width) && !any; ++j) any = (across ? d.Alpha(i, j) : d.Alpha(j, i)) > 0;
        // last moves on with each inked line, while first is set just once, as long as it still
        // holds -1.
        if (any) last = i, first = first < 0 ? i : first;
    }
    return first < 0 ? 0 : last - first + 1;
}

// Renders one entry into dir and returns its pixels. The entry comes by value because its path is
// set to p here, so callers leave the path out. A second call with the same dir replaces p.png,
// but a Decoded returned earlier keeps its own copy.
Decoded MakeOne(const TempDir& dir, nlohmann::json entry) {
    entry["path"] = "p";
    // The manifest is written while the options are being built, so it is on disk before
    // MakePictures starts.
    MakePictures(MakeOptions{WriteManifest(dir.Path(), Manifest(nlohmann::json::array({entry}))).string(), (dir.Path() / "out").string(), "", ""});
    return Decode(dir.Path() / "out/p.png");
}

}  // namespace

TEST(PictureMaker, PencilsShowTheirLengthAndCount) {
    TempDir a, b, c;
    const Decoded longer = MakeOne(a, {{"shape", "pencil"}, {"length", 1.0}});
    const Decoded shorter = MakeOne(b, {{"shape", "pencil"}, {"length", 0.5}});
    EXPECT_GT(InkSpan(longer, true), 50);
    // The doubled width may differ by 3 pixels, to allow for rounding and soft edges: with the
    // long pencil at 56 columns, the short one may have 27 to 29.
    EXPECT_NEAR(InkSpan(shorter, true) * 2, InkSpan(longer, true), 3);
    // Lying down, a pencil is much wider than tall.
    EXPECT_LT(InkSpan(longer, false) * 4, InkSpan(longer, true));
    // Ten standing pencils: ten separate runs of ink across the middle row.
    const Decoded ten = MakeOne(c, {{"shape", "pencil"}, {"direction", "up"}, {"count", 10}, {"width", 320}, {"height", 96}});
    int runs = 0;
    // Counts steps from clear to inked along row 48, the middle of 96. Each pencil adds one step
    // provided a fully clear column separates it from the one before; pencils that touched would
    // merge and lower the count.
    for (int x = 1; x < ten.width; ++x) runs += ten.Alpha(x, 48) > 0 && ten.Alpha(x - 1, 48) == 0;
    EXPECT_EQ(runs, 10);
    EXPECT_GT(InkSpan(ten, false), 80);
}

TEST(PictureMaker, ClothPatternsRunTheirOwnWay) {
    // Counted on the shirt's body: changes between cloth and pattern along rows and down columns.
    struct Case {
        const char* pattern;
        bool alongRows, downColumns;
    };
    // A stripe changes colour only along a row, so its lines run up and down; a border changes
    // only down a column, so its bands run across. Dots and stars change both ways.
    const Case cases[] = {{"none", false, false}, {"stripe", true, false}, {"border", false, true}, {"dot", true, true}, {"star", true, true}};
    for (const Case& c : cases) {
        TempDir dir;
        const Decoded d = MakeOne(dir, {{"shape", "shirt"}, {"pattern", c.pattern}, {"color", "#42a5f5"}, {"patternColor", "#ffffff"}, {"width", 128}, {"height", 128}});
        // Half of the drawing area is 56 pixels about the middle (64, 64).
        auto ink = [&](int x, int y) { return d.rgba[(static_cast<size_t>(y) * d.width + x) * 4 + 1] > 210; };
        int rowChanges = 0, columnChanges = 0;
        // Samples columns 40 to 88 and rows 60 to 104, a window meant to lie wholly on the body.
        // The opacity check in the loop confirms that, since an outline or a gap would otherwise
        // count as a pattern change.
        const int x0 = 64 - 24, x1 = 64 + 24, y0 = 64 - 4, y1 = 64 + 40;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                EXPECT_EQ(d.Alpha(x, y), 255) << c.pattern << " body at " << x << "," << y;
                // The guards skip the first column and the first row, so no pixel is compared with
                // one outside the window.
                if (x > x0) rowChanges += ink(x, y) != ink(x - 1, y);
                if (y > y0) columnChanges += ink(x, y) != ink(x, y - 1);
            }
        }
        EXPECT_EQ(rowChanges > 0, c.alongRows) << c.pattern << " " << rowChanges;
        EXPECT_EQ(columnChanges > 0, c.downColumns) << c.pattern << " " << columnChanges;
    }
}

TEST(PictureMaker, UmbrellaPatternsStayOnTheCanopy) {
    TempDir plain, dotted;
    const Decoded a = MakeOne(plain, {{"shape", "umbrella"}, {"pattern", "none"}, {"color", "#ef5350"}});
    const Decoded b = MakeOne(dotted, {{"shape", "umbrella"}, {"pattern", "dot"}, {"color", "#ef5350"}, {"patternColor", "#ffffff"}});
    // Same outline whatever the pattern; the handle below the canopy is left as it is.
    EXPECT_EQ(InkSpan(a, true), InkSpan(b, true));
    EXPECT_EQ(InkSpan(a, false), InkSpan(b, false));
    // Green separates pattern from cloth best, 255 against 0x53 = 83, while red differs by just
    // 16. Each differing pixel must lie in the upper half, and more than 20 must exist so that a
    // pattern that draws nothing cannot pass.
    int differ = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const size_t at = (static_cast<size_t>(y) * 64 + x) * 4;
            if (a.rgba[at + 1] != b.rgba[at + 1]) {
                ++differ;
                EXPECT_LT(y, 32) << "pattern below the canopy at " << x << "," << y;
            }
        }
    EXPECT_GT(differ, 20);
}

TEST(PictureMaker, EveryPatternedObjectKeepsItsOutlineInEveryPatternAndLooksLikeNoOther) {
    const std::vector<std::string> kinds{"shirt", "umbrella", "cup", "hat", "bag", "sock", "mitten", "skirt", "cushion", "kite", "ball", "scarf"};
    // Holds one outline per kind already handled, in the order of kinds, so that
    // silhouettes[other] belongs to kinds[other].
    std::vector<std::vector<bool>> silhouettes;
    for (const std::string& kind : kinds) {
        TempDir plainDir;
        const Decoded plain = MakeOne(plainDir, {{"shape", kind}, {"pattern", "none"}, {"color", "#42a5f5"}, {"width", 96}, {"height", 96}});
        std::vector<bool> silhouette;
        int body = 0;
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x) {
                // Half opacity decides what belongs to the outline, whereas body counts fully
                // opaque pixels only. The pixels are stored row by row, and as the pictures are
                // all 96 by 96, the same index means the same position in each outline.
                silhouette.push_back(plain.Alpha(x, y) > 127);
                body += plain.Alpha(x, y) == 255;
            }
        // Large enough to read in a maze cell: a fifth of the square at least.
        EXPECT_GT(body, 96 * 96 / 5) << kind;
        for (const char* pattern : {"stripe", "border", "dot", "star"}) {
            TempDir dir;
            const Decoded d = MakeOne(dir, {{"shape", kind}, {"pattern", pattern}, {"color", "#42a5f5"}, {"patternColor", "#ffffff"}, {"width", 96}, {"height", 96}});
            int inked = 0, outside = 0;
            for (int y = 0; y < d.height; ++y)
                for (int x = 0; x < d.width; ++x) {
                    const size_t at = (static_cast<size_t>(y) * d.width + x) * 4;
                    // Compares alpha exactly, so a pattern that softened or hardened a single edge
                    // pixel would count as changing the outline. Inked pixels are those that
                    // turned from the cloth's low red (0x42 = 66) to the pattern's white.
                    outside += d.Alpha(x, y) != plain.Alpha(x, y);
                    inked += d.rgba[at] > 200 && plain.rgba[at] < 120;
                }
            EXPECT_EQ(outside, 0) << kind << " " << pattern << ": the pattern changed the outline";
            EXPECT_GT(inked, 60) << kind << " " << pattern << ": too little of the pattern shows";
        }
        // Runs before the current outline is added, so a kind is never compared with itself and
        // each pair is compared once. Two outlines must differ in more than 9216 / 20 = 460
        // pixels.
        for (size_t other = 0; other < silhouettes.size(); ++other) {
            int differ = 0;
            for (size_t i = 0; i < silhouette.size(); ++i) differ += silhouette[i] != silhouettes[other][i];
            EXPECT_GT(differ, 96 * 96 / 20) << kind << " looks like " << kinds[other];
        }
        silhouettes.push_back(silhouette);
    }
}

TEST(PictureMaker, LayersPlaceEachEmojiInItsOwnBox) {
    TempDir left, stretched, tray;
    // A layer in the left half leaves the right half clear.
    const Decoded l = MakeOne(left, {{"layers", {{{"emoji", "🍎"}, {"at", {0.25, 0.5}}, {"size", {0.5, 0.5}}}}}});
    int rightInk = 0, leftInk = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) (x >= 33 ? rightInk : leftInk) += l.Alpha(x, y) > 0;
    EXPECT_EQ(rightInk, 0);
    EXPECT_GT(leftInk, 200);
    EXPECT_LE(InkSpan(l, false), 30);
    // Stretched, the same emoji fills a tall narrow box top to bottom.
    const Decoded s = MakeOne(stretched, {{"layers", {{{"emoji", "🍎"}, {"at", {0.5, 0.5}}, {"size", {0.25, 1.0}}, {"stretch", true}}}}});
    EXPECT_GE(InkSpan(s, false), 54);
    EXPECT_LE(InkSpan(s, true), 16);
    // A tray under a row of ten covers the whole drawing area.
    nlohmann::json cells = nlohmann::json::array();
    // The middles are a tenth of the width apart (0.05, 0.15 and so on) and each box is 0.09 wide,
    // which leaves a narrow strip of tray between neighbours. The apple count below depends on
    // that strip.
    for (int i = 0; i < 10; ++i) cells.push_back({{"emoji", "🍎"}, {"at", {(i + 0.5) / 10, 0.5}}, {"size", {0.09, 0.8}}});
    const Decoded t = MakeOne(tray, {{"layers", cells}, {"ground", "#fff8ec"}, {"width", 320}, {"height", 64}});
    // The apples' boxes start a tenth of the way down, at 4 + 0.1 * 56 = 9.6, so at row 6 only the
    // tray can supply the ink.
    EXPECT_EQ(t.Alpha(160, 6), 255);
    EXPECT_EQ(t.Alpha(1, 32), 0);
    int apples = 0;
    for (int x = 1; x < t.width; ++x) {
        // Off the tray's pale colour: an apple (its highlight included).
        auto apple = [&](int px) { return t.Alpha(px, 36) == 255 && t.rgba[(36 * static_cast<size_t>(t.width) + px) * 4 + 1] < 200; };
        apples += apple(x) && !apple(x - 1);
    }
    EXPECT_EQ(apples, 10);
}

TEST(PictureMaker, LayersOverASkyStandOnAGroundBelowTheHorizon) {
    TempDir rolling, floor;
    // Shared by both scenes, so the ground settings are the only difference between them. The
    // bird's box is 11 pixels high around row 4 + 0.3 * 56 = 20.8, which puts the sample at (32,
    // 19) on it.
    const nlohmann::json bird = {{{"emoji", "🐦"}, {"at", {0.5, 0.3}}, {"size", {0.2, 0.2}}}};
    const Decoded r = MakeOne(rolling, {{"layers", bird}, {"sky", "#0000ff"}, {"ground", "#00ff00"}});
    auto rgb = [](const Decoded& d, int x, int y) {
        const size_t at = (static_cast<size_t>(y) * d.width + x) * 4;
        return std::array<int, 3>{d.rgba[at], d.rgba[at + 1], d.rgba[at + 2]};
    };
    // Sky over ground inside a rounded frame; the corners stay clear.
    EXPECT_EQ(r.Alpha(0, 0), 0);
    // The sky and ground colours are pure, so samples away from the boundary can be compared
    // exactly. The parentheses round the array keep the macro from splitting its arguments at the
    // comma in array<int, 3>.
    EXPECT_EQ(rgb(r, 8, 12), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(rgb(r, 32, 56), (std::array<int, 3>{0, 255, 0}));
    // The bird is drawn over the sky.
    EXPECT_NE(rgb(r, 32, 19), (std::array<int, 3>{0, 0, 255}));
    // A flat floor meets the sky on one row across the width; a rolling ground does not.
    const Decoded f = MakeOne(floor, {{"layers", bird}, {"sky", "#0000ff"}, {"ground", "#00ff00"}, {"horizon", 0.5}, {"flat", true}});
    // Finds the first row from the top with the exact ground colour, passing over mixed pixels on
    // the boundary, or gives -1 if there is none.
    auto firstGroundRow = [&](const Decoded& d, int x) {
        for (int y = 0; y < d.height; ++y)
            if (rgb(d, x, y) == std::array<int, 3>{0, 255, 0}) return y;
        return -1;
    };
    EXPECT_EQ(firstGroundRow(f, 12), firstGroundRow(f, 52));
    // A horizon of 0.5 falls on row 4 + 28 = 32. This check also catches the case where no ground
    // is found in either column and the comparison above holds as -1 equal to -1.
    EXPECT_NEAR(firstGroundRow(f, 12), 32, 2);
    EXPECT_NE(firstGroundRow(r, 16), firstGroundRow(r, 48));
}

TEST(PictureMaker, StageBackdropsFillTheirFrameEdgeToEdge) {
    TempDir skyDir, groundDir;
    const Decoded sky = MakeOne(skyDir, {{"shape", "stage"}, {"part", "sky"}, {"top", "#102040"}, {"bottom", "#f0e0c0"}, {"width", 256}, {"height", 128}});
    // Samples the left edge, the middle and the right edge of each row, with no margin allowed.
    // The check is fatal so that a wrong backdrop stops at its first bad pixel and does not report
    // hundreds.
    for (int y = 0; y < sky.height; ++y)
        for (int x : {0, 128, 255}) ASSERT_EQ(sky.Alpha(x, y), 255) << x << "," << y;
    // Top to bottom from one colour to the other.
    EXPECT_NEAR(sky.rgba[0], 0x10, 2);
    EXPECT_NEAR(sky.rgba[(127 * 256) * 4], 0xf0, 2);
    EXPECT_LT(sky.rgba[(32 * 256) * 4], sky.rgba[(96 * 256) * 4]);
    const Decoded ground = MakeOne(groundDir, {{"shape", "stage"}, {"part", "ground"}, {"color", "#7cc05a"}, {"width", 256}, {"height", 64}});
    int clearTop = 0;
    for (int x = 0; x < 256; ++x) {
        clearTop += ground.Alpha(x, 0) == 0;
        EXPECT_EQ(ground.Alpha(x, 63), 255) << x;
    }
    EXPECT_EQ(clearTop, 256);
    // The hills meet at the left and right edges, so stages can be laid side by side.
    auto hillTop = [&](int x) { int y = 0; while (y < 64 && ground.Alpha(x, y) < 128) ++y; return y; };
    EXPECT_NEAR(hillTop(0), hillTop(255), 1);
}

TEST(PictureMaker, StrokeOrderPicturesDrawTheNamedCharactersStrokesFromTheStrokeData) {
    TempDir dir;
    // One character with a single horizontal stroke across the lower half (y up), no labels.
    std::ofstream(dir.Path() / "strokes.json") << R"({"characters": [{"character": "一", "strokes": [[[0.1, 0.25], [0.9, 0.25]]], "labels": []}]})";
    nlohmann::json manifest = Manifest(nlohmann::json::array({{{"path", "stroke_order/1"}, {"shape", "strokeOrder"}, {"character", "一"}}}));
    // The name is relative, and the file lies beside the manifest, so it must be looked up from
    // the manifest's folder and not from the directory the test runs in.
    manifest["strokeData"] = "strokes.json";
    MakePictures(MakeOptions{WriteManifest(dir.Path(), manifest).string(), (dir.Path() / "out").string(), "", ""});
    const Decoded d = Decode(dir.Path() / "out/stroke_order/1.png");
    // 64 pixels, margin 4: y 0.25 is row 4 + 0.75 * 56 = 46.
    EXPECT_GT(d.Alpha(32, 46), 200) << "ink on the stroke";
    // Row 18 is 4 + 0.25 * 56, where the stroke would land if y were read downward, so this check
    // catches a flipped axis. Column 2 lies left of the stroke's start at 4 + 0.1 * 56 = 9.6.
    EXPECT_EQ(d.Alpha(32, 18), 0) << "nothing in the upper half";
    EXPECT_EQ(d.Alpha(2, 46), 0) << "nothing beyond its ends";

    manifest["pictures"][0]["character"] = "二";
    EXPECT_THROW(MakePictures(MakeOptions{WriteManifest(dir.Path(), manifest).string(), (dir.Path() / "out").string(), "", ""}), std::invalid_argument)
        << "a character the stroke data lacks";
    manifest.erase("strokeData");
    // Puts back the character the data did contain, so that the missing strokeData is the only
    // reason left for the error.
    manifest["pictures"][0]["character"] = "一";
    EXPECT_THROW(MakePictures(MakeOptions{WriteManifest(dir.Path(), manifest).string(), (dir.Path() / "out").string(), "", ""}), std::invalid_argument);
}

// A tile cut from another entry's drawing: the box's size, the drawing inside the outline, clear
// outside it and the edge line on its border; a cut from nothing, or a box off the picture, is refused.
TEST(PictureMaker, ACutKeepsTheBoxOfItsSourceInsideItsOutlineOnly) {
    TempDir dir;
    const nlohmann::json stage{{"path", "whole"}, {"shape", "stage"}, {"part", "ground"}, {"color", "#2060a0"}, {"width", 64}, {"height", 64}};
    // The lower right of the picture: a triangle over the lower left half of a 32 x 32 box.
    const nlohmann::json tile{{"path", "tile"},
                              {"cut", {{"from", "whole"}, {"offset", {0, 0}}, {"box", {32, 32, 64, 64}}, {"outline", "32 32 32 64 64 64"},
                                       {"line", "#ffffffff"}, {"lineWidth", 2}}}};
    MakePictures(MakeOptions{WriteManifest(dir.Path(), Manifest(nlohmann::json::array({stage, tile}))).string(), (dir.Path() / "out").string(), "", ""});
    const Decoded cut = Decode(dir.Path() / "out/tile.png");
    ASSERT_EQ(cut.width, 32);
    ASSERT_EQ(cut.height, 32);
    EXPECT_EQ(cut.Alpha(28, 4), 0) << "outside the triangle";
    EXPECT_EQ(cut.Alpha(8, 24), 255);
    // Pixel (8, 24) of the tile is (40, 56) of the source. Its blue must match the stage colour's
    // 0xa0 = 160 within 3.
    const size_t inside = (24u * 32u + 8u) * 4u;
    EXPECT_NEAR(cut.rgba[inside + 2], 0xa0, 3) << "the source's colour";
    // The outline's lower side runs along the bottom of the box, so the white line shows in the
    // tile's last row, 31. The stage colour has red 0x20 = 32, far below the limit of 224.
    EXPECT_GT(cut.rgba[(31u * 32u + 16u) * 4u], 0xe0) << "the edge line along the bottom";

    // The third case has an outline of three numbers, which is one point and half of another. Each
    // case keeps the source entry in the manifest, so the cut is the only thing wrong with it.
    for (const nlohmann::json& bad : {nlohmann::json{{"from", "nothing"}, {"offset", {0, 0}}, {"box", {0, 0, 8, 8}}, {"outline", "0 0 8 0 8 8"}},
                                      nlohmann::json{{"from", "whole"}, {"offset", {0, 0}}, {"box", {40, 40, 80, 80}}, {"outline", "0 0 8 0 8 8"}},
                                      nlohmann::json{{"from", "whole"}, {"offset", {0, 0}}, {"box", {0, 0, 8, 8}}, {"outline", "0 0 8"}}}) {
        TempDir bent;
        const nlohmann::json broken{{"path", "tile"}, {"cut", bad}};
        EXPECT_THROW(MakePictures(MakeOptions{WriteManifest(bent.Path(), Manifest(nlohmann::json::array({stage, broken}))).string(),
                                              (bent.Path() / "out").string(), "", ""}),
                     std::invalid_argument)
            << bad.dump();
    }
}
