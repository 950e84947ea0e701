/*
 * Builds gzip streams and raw byte arrays in memory or in a scratch directory, runs them through
 * the decompressor and the text decoder, and compares the results byte for byte. The text calls
 * drop a leading byte order mark and yield UTF-8, while the byte calls leave the mark in place.
 * Most tests loop over a local table of named cases, and the name goes into the failure message so
 * one bad row can be told from the rest. Damaged streams and missing files must throw with the
 * source name in the message.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Resources/Gzip.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/TextDecoding.h"
#include "ResourcesTestSupport.h"

using namespace Platform;
using namespace ResourcesTest;

TEST(Gzip, TextComesBackWholeWithTheByteOrderMarkHonoured) {
    struct Case { const char* name; std::string stored; std::string expected; };
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "行" + std::to_string(i) + "\n";  // several inflate output chunks
    std::string utf16 = "\xFF\xFE";
    // Each UTF-16 unit is stored low byte first to match the FF FE mark: か is U+304B, so it
    // becomes 4B 30.
    for (char16_t c : std::u16string(u"かず1")) utf16 += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    for (const Case& c : {Case{"empty", "", ""},
                          Case{"utf-8 mark", "\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
                          Case{"no mark", "{\"b\":\"とけい\"}", "{\"b\":\"とけい\"}"},
                          Case{"utf-16 mark", utf16, "かず1"},
                          Case{"large", big, big},
                          // Far past the output buffer the input's size bounds: it grows and reads again.
                          Case{"a thousand times smaller", std::string(2 << 20, 'a'), std::string(2 << 20, 'a')}}) {
        EXPECT_EQ(Gzip::DecompressText(GzipOf(c.stored), c.name), c.expected) << c.name;
    }
}

TEST(Gzip, ConcatenatedMembersReadAsOneStream) {
    std::vector<uint8_t> data = GzipOf("first,");
    // The empty part is still a full member with header and trailer, so reading has to go on past
    // a member that yields no bytes.
    for (const char* part : {"", "second,", "third"}) {
        auto member = GzipOf(part);
        data.insert(data.end(), member.begin(), member.end());
    }
    EXPECT_EQ(Gzip::DecompressText(data, "members"), "first,second,third");

    // The buffer is sized by the last member's trailer: a larger member before it still comes back whole.
    std::string large;
    // The multiplier scatters the numbers so the text has few long repeats: i = 13 gives 102947 %
    // 100003 = 2944. The largest product, 49999 * 7919, is about 396 million and fits in an int.
    for (int i = 0; i < 50000; ++i) large += std::to_string(i * 7919 % 100003) + ",";
    std::vector<uint8_t> uneven = GzipOf(large);
    const auto last = GzipOf("end");
    // The final four bytes now give a length of 3, for "end", though the whole output is far
    // longer.
    uneven.insert(uneven.end(), last.begin(), last.end());
    EXPECT_EQ(Gzip::DecompressText(uneven, "uneven members"), large + "end");
}

// A gzip member ends in eight bytes, a CRC-32 and then the uncompressed length, both
// little-endian. Size - 8 is thus the first checksum byte and size - 1 the top length byte;
// flipping its low bit raises the stated length from 52 to 16777268. In the header, byte 2 is the
// compression method, where deflate is 8.
TEST(Gzip, DamagedDataThrowsNamingTheSource) {
    const std::vector<uint8_t> good = GzipOf("some text that compresses, some text that compresses");
    // Takes a fresh copy of the good stream each time, so one case's damage can't leak into the
    // next.
    auto with = [&](auto change) {
        std::vector<uint8_t> d = good;
        change(d);
        return d;
    };
    struct Case { const char* name; std::vector<uint8_t> data; };
    for (const Case& c : {Case{"empty", {}},
                          Case{"plain text", Bytes("{\"a\": 1}")},
                          Case{"zlib wrapper", with([](auto& d) { d[0] = 0x78; d[1] = 0x9C; })},
                          Case{"truncated", with([](auto& d) { d.resize(d.size() / 2); })},
                          Case{"no trailer", with([](auto& d) { d.resize(d.size() - 8); })},
                          Case{"checksum", with([](auto& d) { d[d.size() - 8] ^= 0xFF; })},
                          Case{"length", with([](auto& d) { d[d.size() - 1] ^= 0x01; })},
                          Case{"bad header method", with([](auto& d) { d[2] = 7; })},
                          Case{"garbage after the end", with([](auto& d) { d.push_back(0); d.push_back(1); d.push_back(2); })}}) {
        std::string source = std::string("stage/") + c.name + ".gz";
        try {
            (void)Gzip::Decompress(c.data, source);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(source), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(Gzip, FilesReadWholeAndAMissingFileIsNamed) {
    ScratchDir dir;
    WriteBytes(dir / "table.json.gz", GzipOf("\xEF\xBB\xBF[1,2,3]"));
    EXPECT_EQ(Gzip::DecompressFileText((dir / "table.json.gz").string()), "[1,2,3]");
    // The byte call keeps the three mark bytes that the text call above removed from the same
    // file.
    EXPECT_EQ(Gzip::DecompressFile((dir / "table.json.gz").string()), Bytes("\xEF\xBB\xBF[1,2,3]"));
    std::string missing = (dir / "missing.gz").string();
    try {
        (void)Gzip::DecompressFile(missing);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

TEST(TextDecoding, ByteOrderMarksPickTheEncoding) {
    struct Case { const char* name; std::vector<uint8_t> bytes; std::string expected; };
    // The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 one, so the longer mark has
    // to be tested first. The surrogates D83C DF4E combine as 0x10000 + (0x3C << 10) + 0x34E =
    // U+1F34E. A lone surrogate or a leftover odd byte turns into U+FFFD, which is EF BF BD.
    // Literals such as "\x82" "a" are split because a hex escape would otherwise take the a as
    // another digit.
    for (const Case& c : {Case{"utf-8", {0xEF, 0xBB, 0xBF, 'h', 'i'}, "hi"},
                          Case{"no mark keeps bytes", {'h', 0xE3, 0x81, 0x82}, "h\xE3\x81\x82"},
                          Case{"mark only", {0xEF, 0xBB, 0xBF}, ""},
                          Case{"utf-16 le", {0xFF, 0xFE, 0x42, 0x30, 'a', 0}, "\xE3\x81\x82" "a"},
                          Case{"utf-16 be", {0xFE, 0xFF, 0x30, 0x42, 0, 'a'}, "\xE3\x81\x82" "a"},
                          Case{"utf-16 surrogate pair", {0xFF, 0xFE, 0x3C, 0xD8, 0x4E, 0xDF}, "\xF0\x9F\x8D\x8E"},
                          Case{"utf-16 lone surrogate", {0xFF, 0xFE, 0x3D, 0xD8, 'a', 0}, "\xEF\xBF\xBD" "a"},
                          Case{"utf-16 odd byte", {0xFF, 0xFE, 'a', 0, 'b'}, "a\xEF\xBF\xBD"},
                          Case{"utf-32 le", {0xFF, 0xFE, 0, 0, 0x4E, 0xF3, 0x01, 0}, "\xF0\x9F\x8D\x8E"},
                          Case{"utf-32 be", {0, 0, 0xFE, 0xFF, 0, 0, 0, 'z'}, "z"}}) {
        EXPECT_EQ(DecodeTextWithBom(c.bytes), c.expected) << c.name;
    }
}
