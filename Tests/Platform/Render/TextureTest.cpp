/*
 * Tests for decoding and encoding pictures, for pixel access on textures, and for sprite geometry.
 * The decoding tests write a small fixture into a shared temporary folder or encode one in memory,
 * load it back through Texture2D or Image, and compare sizes and pixels. The damage tests patch
 * bytes of a well-formed file and expect an ImageLoadException that names the file. Files store
 * their top row first while textures count rows from the bottom, so expected coordinates are
 * flipped against the literals. The tests share nothing but the folder, and each uses file names
 * of its own there.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/AssetBundleFormat.h"

// Fixture files are written by our own copy of the writer, independent of the engine's.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using namespace Platform;

namespace {

// create_directories does nothing when the folder exists, so tests can call this repeatedly and in
// any order. Nothing empties the folder, so files of an earlier run may still be there.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::path(::testing::TempDir()) / "texture_test";
    std::filesystem::create_directories(dir);
    return dir;
}

// Binary mode keeps bytes such as 0x0A from being translated on platforms that convert line ends.
// Opening truncates, so an older file of the same name is replaced, and an empty vector still
// leaves a file of zero bytes.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The streambuf iterators hand over raw bytes; istream_iterator would skip whitespace and so drop
// bytes of a binary file. A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Texture2D, LoadsAPngWithTheBottomRowFirst) {
    // Rows as files keep them: top row first.
    const uint8_t rgba[] = {
        255, 0, 0, 255,   0, 255, 0, 255,   0, 0, 255, 255,   // top: red, green, blue
        10, 20, 30, 40,   50, 60, 70, 80,   255, 255, 255, 0, // bottom
    };
    auto path = TempDir() / "three_by_two.png";
    // The last argument is the stride, the bytes from one row to the next: 3 pixels of 4 bytes
    // make 12. The writer returns 0 on failure.
    ASSERT_TRUE(stbi_write_png(path.string().c_str(), 3, 2, 4, rgba, 3 * 4));

    auto texture = Texture2D::Load(path.string());
    // The size is asserted first because pixel reads clamp to the edge: on a wrong size the checks
    // below would compare some other pixel instead of failing clearly.
    ASSERT_EQ(texture->width(), 3);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->Name(), "three_by_two");
    // Row 0 is the last row of the file, so (0, 0) is the 10, 20, 30, 40 that opens the second
    // line of the literal. Its alpha of 40 also shows that colours are not multiplied by alpha on
    // loading.
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(10, 20, 30, 40));
    EXPECT_EQ(texture->GetPixel32(2, 0), Color32(255, 255, 255, 0));
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel32(2, 1), Color32(0, 0, 255, 255));
    EXPECT_TRUE(texture->IsUploadPending()) << "with no device the pixels wait in memory";
}

TEST(Texture2D, LoadsAJpeg) {
    std::vector<uint8_t> rgb(16 * 16 * 3);
    // One statement sets the three channels of a pixel through the comma operator; i advances by 3
    // bytes, not by 1.
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200, rgb[i + 1] = 100, rgb[i + 2] = 50;
    auto path = TempDir() / "orange.jpg";
    ASSERT_TRUE(stbi_write_jpg(path.string().c_str(), 16, 16, 3, rgb.data(), 95));
    auto texture = Texture2D::Load(path.string());
    ASSERT_EQ(texture->width(), 16);
    // JPEG is lossy, so even a flat colour comes back slightly off and the channels are compared
    // with a tolerance of 4. The format has no alpha, which is why 255 can be expected exactly.
    Color32 c = texture->GetPixel32(8, 8);
    EXPECT_NEAR(c.r, 200, 4);
    EXPECT_NEAR(c.g, 100, 4);
    EXPECT_NEAR(c.b, 50, 4);
    EXPECT_EQ(c.a, 255);
}

TEST(Texture2D, UnreadableFilesFailNamingTheFile) {
    const uint8_t rgba[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto good = TempDir() / "good.png";
    ASSERT_TRUE(stbi_write_png(good.string().c_str(), 2, 2, 4, rgba, 8));
    // The bytes of a valid file; the truncated case keeps their first half, so its header is sound
    // and the data ends too early.
    std::vector<uint8_t> png = ReadBytes(good);

    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        // False leaves the file absent, which is a different failure from a file that exists with
        // no bytes.
        bool create;
    };
    const Case cases[] = {
        {"missing.png", {}, false},
        {"empty.png", {}, true},
        {"not_a_picture.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, true},
        {"truncated.png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), true},
    };
    for (const Case& c : cases) {
        auto path = TempDir() / c.file;
        // A file left by an earlier run would make the missing case load or fail for another
        // reason. Removing a path that does not exist is not an error.
        std::filesystem::remove(path);
        if (c.create) WriteBytes(path, c.bytes);
        try {
            Texture2D::Load(path.string());
            // Reached only when Load returns. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const ImageLoadException& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    // Without a file the second argument stands in for the name, and bad bytes raise the same
    // exception type.
    EXPECT_THROW(Texture2D::LoadFromMemory(std::vector<uint8_t>{1, 2, 3}, "bytes"), ImageLoadException);
}

// A picture whose compressed data is damaged fails with a message, whatever the damage (some damage
// leaves the decoder without a reason, which once crashed the app at start).
TEST(Image, DamagedPictureDataFailsWithAMessage) {
    // Pixels that vary in x and y give the compressed stream some length, and with it more places
    // to damage than a flat picture would.
    Image picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), static_cast<uint8_t>(x ^ y), 255));
    const std::vector<uint8_t> png = picture.EncodePng();
    const uint8_t idat[] = {'I', 'D', 'A', 'T'};
    const auto tag = std::search(png.begin(), png.end(), std::begin(idat), std::end(idat));
    ASSERT_NE(tag, png.end());
    // A PNG chunk is a 4-byte length, a 4-byte tag, the data, then a checksum. The search stops at
    // the tag, so the data starts 4 bytes on and the length lies at data - 8 to data - 5.
    const size_t data = static_cast<size_t>(tag - png.begin()) + 4;
    // Builds the big-endian length: bytes 00 00 01 2C give 256 + 44 = 300. The casts widen each
    // byte before the shift, since a byte promoted to int and shifted by 24 could reach the sign
    // bit.
    const size_t length = static_cast<size_t>(png[data - 8]) << 24 | static_cast<size_t>(png[data - 7]) << 16 | static_cast<size_t>(png[data - 6]) << 8 | png[data - 5];
    int failed = 0;
    for (size_t at = data; at < data + length; ++at)
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x5A}}) {
            // A fresh copy for each attempt, so exactly one position is overwritten at a time.
            std::vector<uint8_t> bytes = png;
            bytes[at] = value;
            // The decoder's last reason is kept per thread: a fresh one starts with none, as at start-up.
            std::string message;
            // The thread is joined at once, so the captured locals outlive it and message can be
            // read afterwards without a race. An exception of another type would leave the thread
            // function and end the whole test program.
            std::thread([&] {
                try {
                    Image::Decode(bytes, "damaged.png");
                } catch (const ImageLoadException& e) {
                    message = e.what();
                }
            }).join();
            // Bytes that still decode leave the message empty and are passed over; this happens,
            // for instance, when the value written equals the one already there.
            if (message.empty()) continue;
            ++failed;
            EXPECT_NE(message.find("damaged.png"), std::string::npos) << message;
        }
    // Without this the loop could pass while proving nothing, if no damage made a decode fail.
    EXPECT_GT(failed, 0) << "the damage reached the decoder";
}

// Damaged headers a decoder must refuse before it trusts them: a Huffman table with more than the 256
// symbols a JPEG table can hold (the old decoder wrote past its arrays), and pictures claiming more pixels
// than any device holds.
TEST(Image, DamagedHeadersAreRefusedNamingTheFile) {
    std::vector<uint8_t> rgb(8 * 8 * 3, 128);
    const auto jpgPath = TempDir() / "gray.jpg";
    ASSERT_TRUE(stbi_write_jpg(jpgPath.string().c_str(), 8, 8, 3, rgb.data(), 90));
    const std::vector<uint8_t> jpg = ReadBytes(jpgPath);
    Image picture(4, 4, Color32(1, 2, 3, 255));
    const std::vector<uint8_t> png = picture.EncodePng();

    // Gives the offset of the tag's first byte. EXPECT is used because ASSERT returns without a
    // value, which a lambda returning size_t cannot do.
    auto marker = [](const std::vector<uint8_t>& bytes, std::vector<uint8_t> tag) {
        auto at = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
        EXPECT_NE(at, bytes.end());
        return static_cast<size_t>(at - bytes.begin());
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // A piece of text the message must contain besides the file name, to tell which check
        // refused the picture.
        const char* says;
    };
    std::vector<Case> cases;
    {
        std::vector<uint8_t> bytes = jpg;
        // After the marker: the length (2), the table class and id (1), then 16 counts of codes per length.
        const size_t counts = marker(bytes, {0xFF, 0xC4}) + 5;
        // The offset of 5 skips the marker (2), the length (2) and the class and id (1). Sixteen
        // counts of 255 add up to 4080.
        for (size_t i = 0; i < 16; ++i) bytes[counts + i] = 0xFF;
        cases.push_back({"a Huffman table of 4080 symbols", bytes, "damaged.jpg"});
    }
    {
        std::vector<uint8_t> bytes = jpg;
        // Baseline frame header: length (2), precision (1), then height and width, big-endian.
        const size_t size = marker(bytes, {0xFF, 0xC0}) + 5;
        // Each dimension becomes 0xEAEA: 234 * 256 + 234 = 60138.
        for (size_t i = 0; i < 4; ++i) bytes[size + i] = 0xEA;
        cases.push_back({"a JPEG of 60138 x 60138", bytes, "more than"});
    }
    {
        std::vector<uint8_t> bytes = png;
        // Width and height, big-endian, after the chunk's tag: 10000 each.
        const size_t size = marker(bytes, {'I', 'H', 'D', 'R'}) + 4;
        // i is 0 for the width and 4 for the height; the bytes 00 00 27 10 are 39 * 256 + 16 =
        // 10000.
        for (size_t i : {0, 4}) bytes[size + i] = 0, bytes[size + i + 1] = 0, bytes[size + i + 2] = 0x27, bytes[size + i + 3] = 0x10;
        // The chunk's checksum (over its tag and 13 bytes of data, big-endian after them) made right.
        const uint32_t crc = AssetBundleFormat::Crc32(std::span<const uint8_t>(bytes).subspan(size - 4, 17));
        // Writes the highest byte first, with shifts of 24, 16, 8 and 0. With a correct checksum
        // the size is the one thing left to refuse, so the case cannot pass on a checksum error.
        for (size_t i = 0; i < 4; ++i) bytes[size + 13 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        cases.push_back({"a PNG of 10000 x 10000", bytes, "more than"});
    }
    for (const Case& c : cases) {
        try {
            // The PNG goes under the same name as the JPEGs, so one check of the message serves
            // all three cases.
            Image::Decode(c.bytes, "damaged.jpg");
            ADD_FAILURE() << c.what << " decoded";
        } catch (const ImageLoadException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("damaged.jpg"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
        }
    }
}

// Decoding is bounded by what it takes, read from the header: a picture is decoded up to and at the limit
// and refused, naming the file, past it; a short file whose header claims the largest picture is refused
// at the default limit before any pixel is made.
TEST(Image, DecodingIsBoundedByTheMemoryItTakes) {
    std::vector<uint8_t> rgb(48 * 32 * 3, 90);
    const auto jpgPath = TempDir() / "bounded.jpg";
    ASSERT_TRUE(stbi_write_jpg(jpgPath.string().c_str(), 48, 32, 3, rgb.data(), 90));
    const std::vector<uint8_t> jpg = ReadBytes(jpgPath);
    const std::vector<uint8_t> png = Image(48, 32, Color32(4, 5, 6, 255)).EncodePng();

    // The header's size set to 8192 x 8192, the rest of the file as it was.
    auto at = [](const std::vector<uint8_t>& bytes, std::vector<uint8_t> tag) {
        // An absent tag gives the vector's size; the ASSERT_LT after each use then stops the test
        // before anything is written out of range.
        return static_cast<size_t>(std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end()) - bytes.begin());
    };
    std::vector<uint8_t> hugeJpg = jpg;
    {
        const size_t size = at(hugeJpg, {0xFF, 0xC0}) + 5;
        ASSERT_LT(size + 4, hugeJpg.size());
        // Even positions get 0x20 and odd ones 0x00, so height and width each read 0x2000 = 8192.
        for (size_t i = 0; i < 4; ++i) hugeJpg[size + i] = i % 2 ? 0x00 : 0x20;
    }
    std::vector<uint8_t> hugePng = png;
    {
        const size_t size = at(hugePng, {'I', 'H', 'D', 'R'}) + 4;
        // The bound covers the checksum too: the last byte written below is at size + 16.
        ASSERT_LT(size + 17, hugePng.size());
        for (size_t i : {0, 4}) hugePng[size + i] = 0, hugePng[size + i + 1] = 0, hugePng[size + i + 2] = 0x20, hugePng[size + i + 3] = 0;
        const uint32_t crc = AssetBundleFormat::Crc32(std::span<const uint8_t>(hugePng).subspan(size - 4, 17));
        for (size_t i = 0; i < 4; ++i) hugePng[size + 13 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    }
    constexpr uint64_t kHugePixels = 8192ull * 8192ull * 4;

    struct Case {
        const char* file;
        // A reference, so the cases copy no file bytes; the vectors above must outlive the array.
        const std::vector<uint8_t>& bytes;
        uint64_t pixelBytes;
        int64_t overLimit;  // the limit less what the picture takes; none when refused at the default limit
        bool decodes;
    };
    const Case cases[] = {
        {"within.jpg", jpg, 48 * 32 * 4, 1, true},      {"at.jpg", jpg, 48 * 32 * 4, 0, true},
        {"beyond.jpg", jpg, 48 * 32 * 4, -1, false},    {"within.png", png, 48 * 32 * 4, 1, true},
        {"at.png", png, 48 * 32 * 4, 0, true},          {"beyond.png", png, 48 * 32 * 4, -1, false},
        {"huge.jpg", hugeJpg, kHugePixels, INT64_MIN, false}, {"huge.png", hugePng, kHugePixels, INT64_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Works on the encoded bytes before any decode, so even the huge pictures can be asked
        // about cheaply.
        const uint64_t need = Image::DecodeMemory(c.bytes, c.file);
        EXPECT_GE(need, c.pixelBytes) << "the pixels alone";
        // For the small picture, 6144 bytes of pixels, the fixed allowance of 1 MiB dominates the
        // bound. For the huge one, 256 MiB of pixels, the allowance hardly counts and a second
        // copy would break it.
        EXPECT_LT(need, c.pixelBytes * 2 + (1u << 20)) << "the decoder's buffers beside them, not a second copy";
        // INT64_MIN marks the cases that use the default limit. For -1 the cast wraps to the
        // largest uint64_t, and the unsigned addition wraps back to need - 1, one byte too little.
        const uint64_t limit = c.overLimit == INT64_MIN ? Image::kDecodeMemoryLimit : need + static_cast<uint64_t>(c.overLimit);
        try {
            const Image image = Image::Decode(c.bytes, c.file, limit);
            EXPECT_TRUE(c.decodes) << "decoded";
            EXPECT_EQ(image.width, 48);
            EXPECT_EQ(image.height, 32);
        } catch (const ImageLoadException& e) {
            EXPECT_FALSE(c.decodes) << e.what();
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            // Decode must quote the very figure DecodeMemory gave, so the two cannot drift apart
            // unnoticed; a beyond case reads "N bytes, more than the limit of N - 1".
            EXPECT_NE(message.find(std::to_string(need) + " bytes, more than the limit of " + std::to_string(limit)), std::string::npos) << message;
        }
    }
}

TEST(Texture2D, PixelAccessClampsReadsAndDropsWritesOutside) {
    auto texture = Texture2D::Create(2, 2);
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 0, 0, 0)) << "a new texture is transparent";
    texture->SetPixel(1, 0, Color(1, 0.5f, 0, 1));
    // Were writes clamped as reads are, this one would turn (1, 0) white and the next would do the
    // same to (0, 0). The reads below show both pixels untouched.
    texture->SetPixel(5, 0, Color::White());
    texture->SetPixel(-1, 0, Color::White());
    // The 0.5 of green is 127.5 in bytes and rounds up to 128.
    EXPECT_EQ(texture->GetPixel32(1, 0), Color32(255, 128, 0, 255));
    EXPECT_EQ(texture->GetPixel32(7, -3), Color32(255, 128, 0, 255)) << "reads clamp to the edge";
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 0, 0));

    // The array must hold exactly width * height colours; three do not fit a 2 x 2 texture.
    std::vector<Color32> wrong(3);
    EXPECT_THROW(texture->SetPixels32(wrong), ArgumentException);
    std::vector<Color> four(4, Color::Green());
    texture->SetPixels(four);
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_THROW(Texture2D::Create(0, 4), ArgumentOutOfRangeException);
}

TEST(Image, PngEncodingKeepsRowsAndColours) {
    Image image(3, 2);
    // The two marked pixels sit in opposite corners, so a flip along either axis on the way out or
    // in would show in the comparison.
    image.SetPixel(0, 0, Color32(1, 2, 3, 4));
    image.SetPixel(2, 1, Color32(250, 251, 252, 253));
    auto path = TempDir() / "round_trip.png";
    image.WritePng(path.string());
    Image back = Image::Load(path.string());
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    // A missing folder is reported by an exception; WritePng does not create it.
    EXPECT_THROW(image.WritePng((TempDir() / "no_such_dir" / "x.png").string()), Exception);
}

TEST(Sprite, SizeBoundsAndUvsFollowRectPivotAndPixelsPerUnit) {
    auto texture = Texture2D::Create(200, 100);
    // The rect is x, y, width, height in pixels. It spans x from 50 to 150 of 200, hence u from
    // 0.25 to 0.75, and 100 pixels at 100 per unit make one unit. A pivot of (0, 0) puts the lower
    // left corner at the origin.
    auto sprite = Sprite::Create(texture, Rect{50, 0, 100, 100}, {0.0f, 0.0f}, 100.0f);
    EXPECT_EQ(sprite->size(), glm::vec2(1, 1));
    EXPECT_EQ(sprite->bounds().min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(sprite->bounds().max(), glm::vec3(1, 1, 0));
    EXPECT_EQ(sprite->uvMin(), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(sprite->uvMax(), glm::vec2(0.75f, 1.0f));

    // Without a rect the sprite covers the whole texture: 200 / 50 = 4 units by 100 / 50 = 2. The
    // pivot at the middle of the top edge is the origin, so x runs from -2 to 2 and y from -2 to
    // 0.
    auto whole = Sprite::Create(texture, {0.5f, 1.0f}, 50.0f);
    EXPECT_EQ(whole->size(), glm::vec2(4, 2));
    EXPECT_EQ(whole->bounds().min(), glm::vec3(-2, -2, 0));
    EXPECT_EQ(whole->bounds().max(), glm::vec3(2, 0, 0));
    EXPECT_EQ(whole->pivotPixels(), glm::vec2(100, 100));

    // The rect would end at 150 + 100 = 250, past the texture's width of 200.
    EXPECT_THROW(Sprite::Create(texture, Rect{150, 0, 100, 100}), ArgumentOutOfRangeException);
    EXPECT_THROW(Sprite::Create(texture, Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Sprite::Create(nullptr), ArgumentNullException);
}
