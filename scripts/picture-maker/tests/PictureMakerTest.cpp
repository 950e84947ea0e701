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

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "picture-maker-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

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
    });
}

constexpr size_t kEveryKindCount = 24;

fs::path WriteManifest(const fs::path& dir, const nlohmann::json& manifest) {
    fs::path file = dir / "manifest.json";
    std::ofstream(file) << manifest.dump();
    return file;
}

std::map<std::string, std::string> ReadTree(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().lexically_relative(dir).generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    // Rows holding any visible pixel.
    int InkHeight() const {
        int top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Alpha(x, y) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
        return bottom < top ? 0 : bottom - top + 1;
    }
};

Decoded Decode(const fs::path& png) {
    Decoded d;
    int channels = 0;
    unsigned char* data = stbi_load(png.string().c_str(), &d.width, &d.height, &channels, 4);
    if (!data) throw std::runtime_error("cannot decode " + png.string());
    d.rgba.assign(data, data + static_cast<size_t>(d.width) * d.height * 4);
    stbi_image_free(data);
    return d;
}

}  // namespace

TEST(PictureMaker, TheSameManifestGivesTheSameBytes) {
    TempDir dir;
    const fs::path manifest = WriteManifest(dir.Path(), Manifest(EveryKind()));
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "a").string(), "", ""});
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "b").string(), "", ""});
    const auto a = ReadTree(dir.Path() / "a"), b = ReadTree(dir.Path() / "b");
    // Every picture with its settings file, and the list.
    EXPECT_EQ(a.size(), kEveryKindCount * 2 + 1);
    EXPECT_EQ(a, b);
}

TEST(PictureMaker, PicturesAreSquareOnAClearGroundWithTheirSpriteSettings) {
    TempDir dir;
    const fs::path manifest = WriteManifest(dir.Path(), Manifest(EveryKind()));
    const auto result = MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    ASSERT_EQ(result.paths.size(), kEveryKindCount);
    for (const std::string& path : result.paths) {
        const Decoded d = Decode(dir.Path() / "out" / (path + ".png"));
        EXPECT_EQ(d.width, 64) << path;
        EXPECT_EQ(d.height, 64) << path;
        // The margin stays clear; the middle is drawn.
        EXPECT_EQ(d.Alpha(0, 0), 0) << path;
        EXPECT_EQ(d.Alpha(63, 63), 0) << path;
        EXPECT_EQ(d.Alpha(1, 32), 0) << path;
        int drawn = 0;
        for (int y = 24; y < 40; ++y)
            for (int x = 24; x < 40; ++x) drawn += d.Alpha(x, y) > 0;
        EXPECT_GT(drawn, 16) << path;
        std::ifstream meta(dir.Path() / "out" / (path + ".png.meta.json"));
        const auto j = nlohmann::json::parse(meta);
        EXPECT_EQ(j["pivot"], nlohmann::json({0.5, 0.5})) << path;
        EXPECT_EQ(j["pixelsPerUnit"], 100) << path;
    }
    std::ifstream list(dir.Path() / "out" / "pictures.json");
    EXPECT_EQ(nlohmann::json::parse(list)["pictures"], nlohmann::json(result.paths));
}

TEST(PictureMaker, CharactersKeepTheirSizeWithinTheFont) {
    // Fitting each glyph's ink to the box would blow a long-vowel bar up to a full block.
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "a"}, {"text", "あ"}}, {{"path", "bar"}, {"text", "ー"}}})));
    MakePictures(MakeOptions{manifest.string(), (dir.Path() / "out").string(), "", ""});
    const int a = Decode(dir.Path() / "out/a.png").InkHeight(), bar = Decode(dir.Path() / "out/bar.png").InkHeight();
    EXPECT_GT(a, 40);
    EXPECT_LT(bar * 4, a);
}

TEST(PictureMaker, RejectsEntriesItCannotDrawNamingThem) {
    struct Case {
        const char* what;
        nlohmann::json pictures;
        const char* message;
    };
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
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto manifest = WriteManifest(dir.Path(), Manifest(c.pictures));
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
    const Decoded level = Decode(dir.Path() / "out/level/1.png");
    EXPECT_EQ(level.width, 128);
    EXPECT_EQ(level.height, 64);
    // The margin of a 64-pixel side is the manifest's 4 pixels: clear outside, drawn just inside.
    for (int y = 0; y < 64; ++y) EXPECT_EQ(level.Alpha(2, y) + level.Alpha(125, y), 0) << y;
    EXPECT_GT(level.Alpha(64, 32), 250);
    EXPECT_GT(level.Alpha(6, 32), 0);
    const Decoded frame = Decode(dir.Path() / "out/frame.png");
    EXPECT_EQ(frame.width, 96);
    EXPECT_EQ(frame.height, 112);
    // A frame reaches near all four edges of its own rectangle, not a square within it.
    EXPECT_GT(frame.Alpha(48, 8), 0);
    EXPECT_GT(frame.Alpha(48, 103), 0);
    EXPECT_EQ(frame.Alpha(48, 1), 0);
}

TEST(PictureMaker, MedalsShowTheirMetal) {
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
    EXPECT_EQ(ring.Alpha(32, 5), 255);
    EXPECT_EQ(filled.Alpha(32, 32), 255);
    EXPECT_EQ(filled.rgba[(32 * 64 + 32) * 4], 255);
}

TEST(PictureMaker, PicturesDroppedFromTheManifestLeaveTheFolder) {
    TempDir dir;
    const fs::path out = dir.Path() / "out";
    auto both = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "s/a"}, {"shape", "circle"}}, {{"path", "s/b"}, {"shape", "star"}}})));
    MakePictures(MakeOptions{both.string(), out.string(), "", ""});
    std::ofstream(out / "notes.txt") << "not a picture";
    auto one = WriteManifest(dir.Path(), Manifest(nlohmann::json::array({{{"path", "s/a"}, {"shape", "circle"}}})));
    const auto result = MakePictures(MakeOptions{one.string(), out.string(), "", ""});
    EXPECT_EQ(result.removed, 2);
    EXPECT_TRUE(fs::exists(out / "s/a.png"));
    EXPECT_FALSE(fs::exists(out / "s/b.png"));
    EXPECT_FALSE(fs::exists(out / "s/b.png.meta.json"));
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
}

TEST(PictureMaker, ContactSheetHoldsTheChosenPictures) {
    TempDir dir;
    const auto manifest = WriteManifest(dir.Path(), Manifest(EveryKind()));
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
    for (const Case& c : {Case{"common_sprite/id1", true}, Case{"a", true}, Case{"", false}, Case{"a//b", false}, Case{"a/./b", false},
                          Case{"a/../b", false}, Case{"a\\b", false}, Case{"a/", false}, Case{"/a", false}})
        EXPECT_EQ(PictureMaker::IsSafeResourcePath(c.path), c.safe) << c.path;
}

TEST(PictureMaker, ColoursParseAsHexOnly) {
    const auto red = PictureMaker::ParseColor("#ff000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_NEAR(red.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(PictureMaker::ParseColor("#00FF00").a, 1.0f);
    for (const char* bad : {"", "ff0000", "#ff000", "#gg0000", "#ff0000801"}) EXPECT_THROW(PictureMaker::ParseColor(bad), std::invalid_argument) << bad;
}
