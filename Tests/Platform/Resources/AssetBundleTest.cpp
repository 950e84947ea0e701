/*
 * Tests of asset bundles from file to loaded asset, of the gzipped index that maps asset paths to
 * bundle names, and of packs looked up under a root folder. Sound bundles mostly come from the
 * real packing tool run over a few fixture files; WriteBundle lays out header, table and data by
 * hand so that a single field can be made wrong. Loaded bundles are listed process-wide and a file
 * can be loaded once at a time, so a test has to let go of its bundles before the next one relies
 * on an empty list. Async tests create an Engine and step it until the task completes.
 */
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/AssetBundleFormat.h"
#include "Platform/Resources/AssetBundleIndex.h"
#include "Platform/Resources/AssetPacks.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Tasks/CancellationToken.h"
#include "ResourcesTestSupport.h"

using namespace Platform;
using namespace ResourcesTest;

namespace {

// The tool puts this prefix before the path inside the packed folder, so src/Sprite/apple.png is
// named by the prefix plus Sprite/apple.png. Bundles written by hand use bare paths, and the index
// leaves the prefix out.
const std::string kBase = "Assets/@Project/Base/AssetInAssetBundle/";

// A folder laid out as the bundle build sees it, packed with the real tool.
struct PackedBundle {
    ScratchDir dir;
    std::string file;

    // The name becomes the file's name without any extension; the bundle's Name(), the index and
    // the pack lookups all go by it.
    explicit PackedBundle(const std::string& name = "sprites") {
        namespace fs = std::filesystem;
        fs::path src = dir / "src";
        // The top folder decides the type hint: files under Sprite are hinted as sprites and those
        // under TextAsset as text assets.
        fs::create_directories(src / "Sprite");
        fs::create_directories(src / "TextAsset");
        fs::create_directories(src / "Audio/Voice");
        fs::copy_file(FixtureDir() / "common_sprite/apple.png", src / "Sprite/apple.png");
        fs::copy_file(FixtureDir() / "common_sprite/banana.png", src / "Sprite/banana.png");
        // Settings for banana.png. The tool takes them along without listing them as an asset, and
        // loading the sprite applies them.
        fs::copy_file(FixtureDir() / "common_sprite/banana.png.meta.json", src / "Sprite/banana.png.meta.json");
        fs::copy_file(FixtureDir() / "Master/work.json", src / "TextAsset/work.json");
        fs::copy_file(FixtureDir() / "Sounds/beep.wav", src / "Audio/Voice/beep.wav");
        fs::copy_file(FixtureDir() / "Prefabs/Badge.template.json", src / "Badge.template.json");
        WriteText(src / ".hidden", "skipped");
        file = (dir / name).string();
        // EXPECT, because a fatal assertion returns from its function with a value and does not
        // compile in a constructor. The test goes on after a failure here and meets it again when
        // it opens the file.
        EXPECT_EQ(RunBundleTool({"pack", src.string(), file}), 0);
    }
};

// Writes a bundle by hand, for files the tool would never make.
struct RawEntry {
    RawEntry(std::string p, std::string h, std::vector<uint8_t> d) : path(std::move(p)), hint(std::move(h)), data(std::move(d)) {}
    // The setters return the entry itself, so a wrong value can be given inline in an initializer
    // list.
    RawEntry& Offset(uint64_t v) { offset = v; return *this; }
    RawEntry& Size(uint64_t v) { size = v; return *this; }
    RawEntry& Crc(uint32_t v) { crc = v; return *this; }
    std::string path;
    std::string hint;
    std::vector<uint8_t> data;
    // These three override only what the table says; the data written stays as it is. An unset one
    // means the true value.
    std::optional<uint64_t> offset;
    std::optional<uint64_t> size;
    std::optional<uint32_t> crc;
};

// Appends the low bytes of v, least significant first: Put(out, 0x0102, 4) adds 02 01 00 00.
// Higher bytes are cut off without notice, so the value must fit the width.
void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Writes signature, version, entry count, table size, table checksum and flags, then the table,
// then the entries' data in the same order. The count can be set apart from the number of entries,
// to claim more or fewer records than there are.
std::vector<uint8_t> WriteBundle(const std::vector<RawEntry>& entries, uint32_t version = AssetBundleFormat::kVersion,
                                 std::optional<uint32_t> count = std::nullopt) {
    size_t tableSize = 0;
    // A record is a 2-byte length and the path, a 2-byte length and the hint, then 20 bytes:
    // offset 8, size 8, checksum 4. For "a.json" with "TextAsset" that is 2 + 6 + 2 + 9 + 20 = 39.
    for (const RawEntry& e : entries) tableSize += 2 + e.path.size() + 2 + e.hint.size() + 20;
    std::vector<uint8_t> table, data;
    // Offsets count from the start of the file, so the table's full size has to be known before
    // the first record is written; hence the separate loop above.
    uint64_t offset = AssetBundleFormat::kHeaderSize + tableSize;
    for (const RawEntry& e : entries) {
        Put(table, e.path.size(), 2);
        table.insert(table.end(), e.path.begin(), e.path.end());
        Put(table, e.hint.size(), 2);
        table.insert(table.end(), e.hint.begin(), e.hint.end());
        Put(table, e.offset.value_or(offset), 8);
        Put(table, e.size.value_or(e.data.size()), 8);
        Put(table, e.crc.value_or(AssetBundleFormat::Crc32(e.data)), 4);
        data.insert(data.end(), e.data.begin(), e.data.end());
        // Advances by the real length even when the size was overridden, so a false entry does not
        // shift those after it.
        offset += e.data.size();
    }
    std::vector<uint8_t> out(std::begin(AssetBundleFormat::kMagic), std::end(AssetBundleFormat::kMagic));
    Put(out, version, 4);
    Put(out, count.value_or(static_cast<uint32_t>(entries.size())), 4);
    Put(out, table.size(), 8);
    // Computed over the table with the overrides already in it. The checksum therefore matches,
    // and the reader gets as far as the false field instead of stopping at a table error.
    Put(out, AssetBundleFormat::Crc32(table), 4);
    // The flags, at byte 28; the damage test shows that a value other than zero is refused.
    Put(out, 0, 4);
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> SomeBytes(const char* text) { return Bytes(text); }

}  // namespace

// The tool and the reader agree --------------------------------------------------------------------

TEST(AssetBundle, APackedFolderRoundTripsThroughTheTool) {
    RootScope root;
    PackedBundle packed;
    EXPECT_EQ(RunBundleTool({"list", packed.file}), 0) << "the tool reads back what it wrote";
    auto bundle = AssetBundle::LoadFromFile(packed.file);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->IsLoaded());
    EXPECT_EQ(bundle->Name(), "sprites");
    // The order is by byte value of the path, so "Audio" comes before "Badge" and the folders
    // follow the letters, whatever order they were created in.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{kBase + "Audio/Voice/beep.wav", kBase + "Badge.template.json", kBase + "Sprite/apple.png",
                                        kBase + "Sprite/banana.png", kBase + "TextAsset/work.json"}))
        << "path order; side files and hidden files are not assets";
    EXPECT_TRUE(bundle->Contains(kBase + "Sprite/apple.png"));
    EXPECT_FALSE(bundle->Contains(kBase + "Sprite/banana.png.meta.json"));
    EXPECT_FALSE(bundle->Contains("Sprite/apple.png")) << "full paths only";
    EXPECT_EQ(bundle->TypeHintOf(kBase + "Sprite/apple.png"), "Sprite");
    EXPECT_EQ(bundle->TypeHintOf(kBase + "TextAsset/work.json"), "TextAsset");

    // Both this and the Resources load below start from the same apple.png fixture, one through
    // the bundle and one directly, so their pixels must agree.
    auto apple = bundle->LoadAsset<Sprite>(kBase + "Sprite/apple.png");
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->Name(), "apple");
    auto fromResources = Resources::Load<Texture2D>("common_sprite/apple");
    ASSERT_EQ(apple->texture()->width(), fromResources->width());
    EXPECT_TRUE(std::equal(apple->texture()->GetPixels32().begin(), apple->texture()->GetPixels32().end(),
                           fromResources->GetPixels32().begin()));
    EXPECT_NE(apple->sharedTexture(), fromResources) << "a bundle's asset is its own";
    EXPECT_EQ(bundle->LoadAsset(kBase + "Sprite/apple.png"), apple) << "a plain load gives the hinted type, through the cache";
    // Asking for the texture gives the one the sprite already uses, not a second decode of the
    // picture.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>(kBase + "Sprite/apple.png"), apple->sharedTexture());

    auto banana = bundle->LoadAsset<Sprite>(kBase + "Sprite/banana.png");
    ASSERT_TRUE(banana);
    EXPECT_EQ(banana->pixelsPerUnit(), 2.0f) << "the side file in the bundle";
    EXPECT_EQ(banana->border(), glm::vec4(1, 0, 1, 2));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>(kBase + "TextAsset/work.json")->text(), Resources::Load<TextAsset>("Master/work")->text());
    EXPECT_EQ(bundle->LoadAsset<AudioClip>(kBase + "Audio/Voice/beep.wav")->samples(), 8);
    auto badge = bundle->LoadAsset<TemplateAsset>(kBase + "Badge.template.json");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->IsScene());

    // A type that does not fit and a path that is not listed both give null rather than throw, and
    // they leave nothing behind in the count checked below.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>(kBase + "Sprite/apple.png"), nullptr) << "a picture is no text asset";
    EXPECT_EQ(bundle->LoadAsset<Sprite>(kBase + "Sprite/cherry.png"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>(kBase + "Sprite/banana.png.meta.json"), nullptr);
    EXPECT_EQ(bundle->LoadedAssetCount(), 7u) << "two sprites with their textures, the text, the clip and the template";

    // The sweep reaches into bundles: only what is still held stays.
    std::weak_ptr<Object> bananaWeak = banana;
    // With these two released only the apple is still held here; the text and the clip were held
    // by temporaries that ended with their statements.
    banana.reset();
    badge.reset();
    Resources::UnloadUnusedAssets();
    // Proves that the sprite was destroyed, not merely dropped from the bundle's list.
    EXPECT_TRUE(bananaWeak.expired());
    EXPECT_EQ(bundle->LoadedAssetCount(), 2u) << "the apple sprite and its texture";
    EXPECT_EQ(bundle->LoadAsset<Sprite>(kBase + "Sprite/apple.png"), apple);
}

TEST(AssetBundle, UnloadLetsGoOfTheAssetsAndFreesTheFile) {
    PackedBundle packed;
    auto bundle = AssetBundle::LoadFromFile(packed.file);
    ASSERT_TRUE(bundle);
    // The refused second load must leave the first one intact, which the list of loaded bundles
    // then shows.
    EXPECT_THROW((void)AssetBundle::LoadFromFile(packed.file), InvalidOperationException) << "one load of a file at a time";
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), (std::vector<std::shared_ptr<AssetBundle>>{bundle}));

    auto apple = bundle->LoadAsset<Sprite>(kBase + "Sprite/apple.png");
    // The returned handle is a temporary, so after this statement only the bundle keeps the text
    // asset alive. The apple is held here, to show the other outcome of the same Unload.
    std::weak_ptr<Object> table = bundle->LoadAsset<TextAsset>(kBase + "TextAsset/work.json");
    bundle->Unload(true);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(bundle->LoadedAssetCount(), 0u);
    EXPECT_TRUE(table.expired()) << "nobody held the table";
    EXPECT_EQ(apple->texture()->width(), 4) << "a held asset still works";
    EXPECT_EQ(bundle->LoadAsset<Sprite>(kBase + "Sprite/apple.png"), nullptr);
    EXPECT_FALSE(bundle->Contains(kBase + "Sprite/apple.png"));
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    auto again = AssetBundle::LoadFromFile(packed.file);
    ASSERT_TRUE(again);
    // The old apple is still alive at this point, yet the new load makes an object of its own: the
    // caches of two loads are not shared.
    EXPECT_NE(again->LoadAsset<Sprite>(kBase + "Sprite/apple.png"), apple);
    again.reset();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty()) << "a bundle let go without Unload frees its file too";
    // The handle is dropped at the end of the statement, which releases the file again.
    EXPECT_TRUE(AssetBundle::LoadFromFile(packed.file));
}

// A bundle of pictures is mapped, not copied into the process's own memory: the file shows among the
// process's mappings while the bundle is loaded, and goes with it.
TEST(AssetBundle, ALoadedBundleMapsItsFileInsteadOfReadingIt) {
    PackedBundle packed;
    // Linux lists mappings by their resolved path, so a symbolic link in the temporary folder's
    // path would keep the comparison from matching.
    const std::string file = std::filesystem::canonical(packed.file).string();
    auto mapped = [&] {
        // Opened anew on each call, since the contents describe the mappings at the time of
        // reading. The blank put before the path ties the match to the start of the path column,
        // so a longer path with the same ending does not count.
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);)
            if (line.ends_with(" " + file)) return true;
        return false;
    };
    auto bundle = AssetBundle::LoadFromFile(packed.file);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(mapped());
    auto apple = bundle->LoadAsset<Sprite>(kBase + "Sprite/apple.png");
    ASSERT_TRUE(apple);
    bundle->Unload(true);
    bundle.reset();
    // The apple is still held here, so this also shows that a live asset does not keep the file
    // mapped.
    EXPECT_FALSE(mapped());
    EXPECT_EQ(apple->texture()->width(), 4) << "what was loaded from it stays";
}

TEST(AssetBundle, AMissingFileIsNull) {
    ScratchDir dir;
    EXPECT_EQ(AssetBundle::LoadFromFile((dir / "none").string()), nullptr);
}

TEST(AssetBundle, ADamagedBundleThrowsNamingTheFile) {
    PackedBundle packed;
    const std::vector<uint8_t> good = ReadBytes(packed.file);
    const std::vector<uint8_t> ok = SomeBytes("{\"a\": 1}");
    // Applies one change to a fresh copy of the good bundle, so damage does not add up from case
    // to case.
    auto changed = [&](auto change) {
        std::vector<uint8_t> d = good;
        change(d);
        return d;
    };
    // The reason is a piece of the message, which pins down the check that must fire. In the
    // overflow case the offset plus the largest uint64_t wraps round to offset - 1, so a plain sum
    // compared with the file size would let it through.
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    // The positions follow the header: signature at 0 to 7, version at 8, count at 12, table size
    // at 16, table checksum at 24, flags at 28, and the table from 32. Byte 40 is thus inside the
    // table: cutting the file there leaves the table short, and flipping a bit there breaks its
    // checksum. Removing the last byte harms no table field but leaves the last entry reaching
    // past the end of the file.
    const Case cases[] = {
        {"empty", {}, "bad signature"},
        {"text", SomeBytes("not a bundle at all, just some words"), "bad signature"},
        {"short header", changed([](auto& d) { d.resize(20); }), "truncated header"},
        {"signature", changed([](auto& d) { d[1] = 'X'; }), "bad signature"},
        {"line ends converted", changed([](auto& d) { d.erase(d.begin() + 4); }), "bad signature"},
        {"version", changed([](auto& d) { d[8] = 2; }), "version 2"},
        {"flags", changed([](auto& d) { d[28] = 1; }), "flags"},
        {"table beyond the file", changed([](auto& d) { d.resize(40); }), "truncated table"},
        {"table checksum", changed([](auto& d) { d[40] ^= 0x20; }), "table checksum"},
        {"truncated data", changed([](auto& d) { d.pop_back(); }), "outside the data area"},
        {"too many entries", WriteBundle({{"a.json", "TextAsset", ok}}, 1, 100000), "cannot fit"},
        {"more entries than records", WriteBundle({{"a.json", "TextAsset", ok}}, 1, 0), "stray bytes"},
        {"offset into the table", WriteBundle({RawEntry("a.json", "TextAsset", ok).Offset(8)}), "outside the data area"},
        {"offset past the end", WriteBundle({RawEntry("a.json", "TextAsset", ok).Offset(1u << 20)}), "outside the data area"},
        {"size overflows", WriteBundle({RawEntry("a.json", "TextAsset", ok).Size(~uint64_t(0))}), "outside the data area"},
        {"climbing path", WriteBundle({{"../../outside.json", "TextAsset", ok}}), "unsafe path"},
        {"absolute path", WriteBundle({{"/etc/passwd", "TextAsset", ok}}), "unsafe path"},
        {"backslash path", WriteBundle({{"a\\..\\b.json", "TextAsset", ok}}), "unsafe path"},
        {"duplicate path", WriteBundle({RawEntry("a.json", "TextAsset", ok), RawEntry("a.json", "TextAsset", ok)}), "duplicate path"},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        std::string file = (dir / (std::string(c.name) + ".bundle")).string();
        WriteBytes(file, c.bytes);
        try {
            (void)AssetBundle::LoadFromFile(file);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const AssetBundleException& e) {
            std::string what = e.what();
            // The whole path has to be in the message, not just the file's own name.
            EXPECT_NE(what.find(file), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << c.name << ": " << what;
        }
    }
    // A load that threw must not leave its file listed as loaded.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // The hand writer makes sound bundles too, so the cases above fail for their one fault.
    std::string sound = (dir / "sound.bundle").string();
    WriteBytes(sound, WriteBundle({RawEntry("a.json", "TextAsset", ok), RawEntry("b.txt", "", SomeBytes(""))}));
    auto bundle = AssetBundle::LoadFromFile(sound);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("a.json")->text(), "{\"a\": 1}");
    // An entry without data is valid and loads as an empty asset, not as null.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("b.txt")->dataSize(), 0u);
}

// Opening reads none of the entries' data, so a damaged entry fails when it is read, naming the file and
// the entry, and the bundle's other entries still load.
TEST(AssetBundle, AnEntryWhoseDataFailsItsChecksumThrowsWhenReadNamingFileAndEntry) {
    RootScope root;
    PackedBundle packed;
    std::vector<uint8_t> lastByte = ReadBytes(packed.file);
    // The data follows the table, so the last byte belongs to the last entry. The table and its
    // checksum stay right, and opening succeeds.
    lastByte.back() ^= 0x01;
    ScratchDir dir;
    const std::vector<uint8_t> ok = SomeBytes("{\"a\": 1}");
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"last byte of the packed data", lastByte},
        {"wrong checksum in the table", WriteBundle({RawEntry("b.json", "TextAsset", ok), RawEntry("a.json", "TextAsset", ok).Crc(1234)})},
    };
    for (const Case& c : cases) {
        const std::string file = (dir / (std::string(c.name) + ".bundle")).string();
        WriteBytes(file, c.bytes);
        auto bundle = AssetBundle::LoadFromFile(file);
        ASSERT_TRUE(bundle) << c.name;
        int failed = 0, loaded = 0;
        for (const std::string& name : bundle->GetAllAssetNames()) {
            try {
                // A load without a type uses the entry's hint, which lets one loop go through
                // bundles with different contents.
                if (bundle->LoadAsset(name)) ++loaded;
            } catch (const AssetBundleException& e) {
                ++failed;
                const std::string what = e.what();
                EXPECT_NE(what.find(file), std::string::npos) << c.name << ": " << what;
                EXPECT_NE(what.find("checksum mismatch"), std::string::npos) << c.name << ": " << what;
                // The opening quote ties the match to the start of the name, so a longer path that
                // merely ends in this name would not pass.
                EXPECT_NE(what.find("'" + name), std::string::npos) << c.name << ": names the entry: " << what;
            }
        }
        // Exactly one: the damage must neither spread to the other entries nor go unnoticed.
        EXPECT_EQ(failed, 1) << c.name;
        EXPECT_GE(loaded, 1) << c.name;
        bundle->Unload(true);
    }
}

// A bundle's pages are the process's only while an entry is read: opening touches no entry's data, and
// the pages of an entry that was loaded are handed back once its asset holds what it needs.
TEST(AssetBundle, OnlyTheEntryBeingReadIsResidentAndItsPagesGoBackAfterTheLoad) {
    RootScope root;
    // Four entries of 4 MiB make a file of about 16 MiB. The bound of 256 KiB used below is far
    // under one entry, so even one entry left in memory would exceed it.
    constexpr size_t kEntry = 4u << 20;
    std::vector<RawEntry> entries;
    for (int i = 0; i < 4; ++i) {
        // Each entry is filled with a letter of its own, so t2.txt is all 'c' and a read at a
        // wrong offset shows.
        std::vector<uint8_t> text(kEntry, static_cast<uint8_t>('a' + i));
        entries.emplace_back("t" + std::to_string(i) + ".txt", "TextAsset", std::move(text));
    }
    ScratchDir dir;
    // canonical fails on a path that does not exist, and the bundle is not written yet, so the
    // folder is resolved and the name added to it.
    const std::string file = std::filesystem::canonical(dir.Path()).string() + "/big.bundle";
    WriteBytes(file, WriteBundle(entries));
    // Reads how much of the mapped file is in memory, in KiB, or -1 when the file is not mapped.
    // The Rss line belongs to the last header line before it, so the loop has to remember whether
    // that header named this file.
    auto residentKiB = [&] {
        std::ifstream smaps("/proc/self/smaps");
        bool inside = false;
        long kib = -1;
        for (std::string line; std::getline(smaps, line);) {
            // A mapping's header starts with a hexadecimal address range such as 7f00-7f10. The
            // dash is needed as well, because a field name such as "Anonymous:" also starts with a
            // hexadecimal digit. The cast avoids passing a negative char to isxdigit, which is
            // undefined.
            if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') != std::string::npos)
                inside = line.ends_with(" " + file);
            else if (inside && line.starts_with("Rss:"))
                kib = std::stol(line.substr(4));
        }
        return kib;
    };
    auto bundle = AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);
    const long opened = residentKiB();
    // Rules out -1, which would pass the upper bound below without having measured anything.
    ASSERT_GE(opened, 0) << "the file is mapped";
    EXPECT_LT(opened, 256) << "opening read the entries' data";
    auto text = bundle->LoadAsset<TextAsset>("t2.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->dataSize(), kEntry);
    EXPECT_EQ(text->text()[kEntry / 2], 'c');
    // Measured while the asset is still held and after its text was read, so the text cannot be
    // living in the file's pages.
    EXPECT_LT(residentKiB(), 256) << "the loaded entry's pages stayed resident";
    bundle->Unload(true);
}

TEST(AssetBundle, AsyncLoadsCompleteAfterStepping) {
    RootScope root;
    PackedBundle packed;
    // The tasks finish while the engine is stepped, so it has to exist before the first async call
    // and outlast the last one.
    Engine engine;
    auto load = AssetBundle::LoadFromFileAsync(packed.file);
    ASSERT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }, 1'000'000));
    auto bundle = load.GetResult();
    ASSERT_TRUE(bundle);

    // Two requests for one sprite are in flight together; they must end in a single object, which
    // the synchronous load further down returns as well.
    auto first = bundle->LoadAssetAsync<Sprite>(kBase + "Sprite/banana.png");
    auto second = bundle->LoadAssetAsync<Sprite>(kBase + "Sprite/banana.png");
    auto clip = bundle->LoadAssetAsync<AudioClip>(kBase + "Audio/Voice/beep.wav");
    auto missing = bundle->LoadAssetAsync<Sprite>(kBase + "Sprite/none.png");
    // All four are started before any step, so they overlap instead of running one after the
    // other.
    ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted() && second.IsCompleted() && clip.IsCompleted() && missing.IsCompleted(); },
                                1'000'000));
    ASSERT_TRUE(first.GetResult());
    EXPECT_EQ(first.GetResult()->pixelsPerUnit(), 2.0f);
    EXPECT_EQ(second.GetResult(), first.GetResult());
    EXPECT_EQ(bundle->LoadAsset<Sprite>(kBase + "Sprite/banana.png"), first.GetResult());
    EXPECT_EQ(clip.GetResult()->frequency(), 8000);
    // An unknown path completes with null, as the synchronous load does, and not with an
    // exception.
    EXPECT_EQ(missing.GetResult(), nullptr);

    // Unloaded while the load runs: no asset comes out of it.
    auto late = bundle->LoadAssetAsync<TextAsset>(kBase + "TextAsset/work.json");
    // Comes before any step, so the load cannot have been completed by the engine yet. The task
    // must still complete, or a caller waiting for it would hang.
    bundle->Unload(false);
    ASSERT_TRUE(engine.RunUntil([&] { return late.IsCompleted(); }, 1'000'000));
    EXPECT_EQ(late.GetResult(), nullptr);
}

TEST(AssetBundle, AsyncLoadsOfMissingOrDamagedFilesEndPlainly) {
    ScratchDir dir;
    WriteText(dir / "damaged", "not a bundle");
    Engine engine;
    auto missing = AssetBundle::LoadFromFileAsync((dir / "none").string());
    auto damaged = AssetBundle::LoadFromFileAsync((dir / "damaged").string());
    ASSERT_TRUE(engine.RunUntil([&] { return missing.IsCompleted() && damaged.IsCompleted(); }, 1'000'000));
    EXPECT_EQ(missing.GetResult(), nullptr);
    // A failed load counts as completed too; its exception is kept and comes out when the result
    // is asked for. An absent file is no failure and gives null.
    EXPECT_THROW((void)damaged.GetResult(), AssetBundleException);
}

// The index of bundles -----------------------------------------------------------------------------

TEST(AssetBundleIndex, TheToolsIndexMapsAssetPathsToBundleNames) {
    PackedBundle sprites("sprites");
    ScratchDir dir;
    std::filesystem::create_directories(dir / "src/Sprite");
    WriteText(dir / "src/Sprite/cherry.txt", "cherry");
    std::string second = (dir / "extra").string();
    // A second bundle with one asset, so the index has to tell two names apart.
    ASSERT_EQ(RunBundleTool({"pack", (dir / "src").string(), second}), 0);
    std::string indexFile = (dir / std::string(AssetBundleIndex::kFileName)).string();
    ASSERT_EQ(RunBundleTool({"index", indexFile, sprites.file, second}), 0);

    AssetBundleIndex index = AssetBundleIndex::LoadFromFile(indexFile);
    // Five assets from the fixture bundle and one from the extra one.
    ASSERT_EQ(index.Rows().size(), 6u) << "every asset, side files left out";
    EXPECT_EQ(index.Rows()[0].assetPath, "Audio/Voice/beep.wav");
    // The lookup returns a pointer that is null for an unknown path, so it is asserted once before
    // being dereferenced.
    ASSERT_TRUE(index.FindBundleName("Sprite/apple.png"));
    EXPECT_EQ(*index.FindBundleName("Sprite/apple.png"), "sprites");
    EXPECT_EQ(*index.FindBundleName("Sprite/cherry.txt"), "extra");
    EXPECT_EQ(index.FindBundleName("Sprite/banana.png.meta.json"), nullptr);
    EXPECT_EQ(index.FindBundleName(kBase + "Sprite/apple.png"), nullptr) << "paths are relative to the asset root";
    // The bundle name from the index doubles as the file name inside the folder. To look the asset
    // up in the bundle, the prefix the index leaves out has to be put back.
    auto bundle = AssetBundle::LoadFromFile((sprites.dir / *index.FindBundleName("Sprite/apple.png")).string());
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains(kBase + "Sprite/apple.png"));
}

TEST(AssetBundleIndex, TheFirstRowWinsAndPathsMatchExactly) {
    // The outer "a" holds the rows; in a row "a" is the asset path and "b" the bundle name. The
    // same path is given twice with different bundles.
    auto index = AssetBundleIndex::FromGzip(GzipOf(R"({"a": [{"a": "Sprite/a.png", "b": "one"}, {"a": "Sprite/a.png", "b": "two"},
                                                           {"a": "Sprite/B.png", "b": "three"}]})"),
                                            "index.json");
    // The duplicate stays in the rows; only the lookup prefers the first one.
    ASSERT_EQ(index.Rows().size(), 3u);
    EXPECT_EQ(*index.FindBundleName("Sprite/a.png"), "one");
    EXPECT_EQ(*index.FindBundleName("Sprite/a.png"), "one") << "and again";
    EXPECT_EQ(index.FindBundleName("Sprite/b.png"), nullptr) << "letter case counts";
    EXPECT_EQ(*index.FindBundleName("Sprite/B.png"), "three");
    // Writing and reading back keeps the number and order of the rows, so the first row still wins
    // afterwards.
    auto back = AssetBundleIndex::FromJson(index.ToJson(), "written");
    EXPECT_EQ(back.Rows().size(), 3u);
    EXPECT_EQ(back.Rows()[1].bundleName, "two");
    // A UTF-8 byte order mark before the JSON is accepted, and an empty list of rows is a valid
    // index.
    EXPECT_TRUE(AssetBundleIndex::FromGzip(GzipOf("\xEF\xBB\xBF{\"a\": []}"), "empty").Rows().empty());
}

TEST(AssetBundleIndex, ADamagedIndexThrowsNamingTheSource) {
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    std::vector<uint8_t> truncated = GzipOf(R"({"a": [{"a": "x.png", "b": "one"}]})");
    // The last four bytes of a gzip stream hold the length of the unpacked data. Cutting them
    // leaves the compressed data whole, so the reader has to notice the missing trailer.
    truncated.resize(truncated.size() - 4);
    // The cases go layer by layer: the gzip wrapper, the JSON syntax and number range, the shape
    // of the document, then the fields of a row. 9e999 is too large for a double and fails even in
    // a field the index does not use.
    for (const Case& c : {Case{"not gzip", Bytes(R"({"a": []})")},
                          Case{"truncated", truncated},
                          Case{"bad json", GzipOf("{\"a\": [")},
                          Case{"number overflow", GzipOf(R"({"a": [{"a": "x.png", "b": "one", "c": 9e999}]})")},
                          Case{"not an object", GzipOf("[1, 2]")},
                          Case{"no rows", GzipOf("{\"rows\": []}")},
                          Case{"row not an object", GzipOf("{\"a\": [3]}")},
                          Case{"no bundle", GzipOf(R"({"a": [{"a": "x.png"}]})")},
                          Case{"path not text", GzipOf(R"({"a": [{"a": 5, "b": "one"}]})")},
                          Case{"climbing bundle name", GzipOf(R"({"a": [{"a": "x.png", "b": "../secrets"}]})")}}) {
        std::string source = std::string("bundles/") + c.name + ".json";
        try {
            (void)AssetBundleIndex::FromGzip(c.bytes, source);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const InvalidDataException& e) {
            // The data comes from memory, so the name passed in is the one clue a reader of the
            // message has to where it came from.
            EXPECT_NE(std::string(e.what()).find(source), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// On-demand packs -----------------------------------------------------------------------------------

namespace {

// Points the packs at another root for the length of a scope. The destructor puts the old root
// back even when a failed assertion leaves the test early, which matters because the root is
// shared by the whole process.
class PackRootScope {
public:
    // The member is initialized before the body runs, so it keeps the root as it was before the
    // change.
    explicit PackRootScope(const std::filesystem::path& root) : m_previous(AssetPacks::Root()) { AssetPacks::SetRoot(root.string()); }
    ~PackRootScope() { AssetPacks::SetRoot(m_previous); }

private:
    std::string m_previous;
};

}  // namespace

TEST(AssetPacks, APackIsThereOnceItsBundleIsDelivered) {
    PackedBundle packed;
    ScratchDir packs;
    // Declared after the folder, so it is destroyed first and the root is restored before the
    // folder object goes.
    PackRootScope scope(packs.Path());
    EXPECT_FALSE(AssetPacks::IsPackAvailable("sprites"));
    EXPECT_EQ(AssetPacks::GetPackLocation("sprites"), std::nullopt);

    // Copying the file in is all it takes: availability is looked up at the time of the call, with
    // no step to register the pack.
    std::filesystem::copy_file(packed.file, packs / "sprites");
    ASSERT_TRUE(AssetPacks::IsPackAvailable("sprites"));
    auto location = AssetPacks::GetPackLocation("sprites");
    ASSERT_TRUE(location);
    // The location names both the folder that holds the pack and the bundle file within it.
    EXPECT_EQ(location->path, packs.Path().string());
    EXPECT_EQ(location->assetBundlePath, (packs / "sprites").string());

    Engine engine;
    auto retrieve = AssetPacks::RetrieveAssetBundleAsync("sprites");
    ASSERT_TRUE(engine.RunUntil([&] { return retrieve.IsCompleted(); }, 1'000'000));
    auto bundle = retrieve.GetResult();
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains(kBase + "Sprite/apple.png"));
    // Frees the file and takes the bundle off the process-wide list that other tests expect to
    // find empty.
    bundle->Unload(true);

    // A name that is not one plain path component throws, where an absent pack gives false, so a
    // bad name cannot pass for a pack that has yet to arrive.
    for (const char* name : {"../sprites", "a/b", "", ".."}) {
        EXPECT_THROW((void)AssetPacks::IsPackAvailable(name), UnsafeResourcePathException) << name;
    }
}

TEST(AssetPacks, AMissingPackGivesNullAndAnErrorInTheLog) {
    ScratchDir packs;
    PackRootScope scope(packs.Path());
    std::vector<std::string> errors;
    // The handler writes into a local vector, so it has to be unsubscribed before the test ends.
    // It keeps only errors, so other messages logged during the steps do not disturb the count.
    uint64_t id = Log::Subscribe([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(message);
    });
    Log::SetEcho(false);
    Engine engine;
    auto retrieve = AssetPacks::RetrieveAssetBundleAsync("voices");
    ASSERT_TRUE(engine.RunUntil([&] { return retrieve.IsCompleted(); }, 1'000'000));
    Log::Unsubscribe(id);
    Log::SetEcho(true);
    EXPECT_EQ(retrieve.GetResult(), nullptr);
    // Asserted before errors[0] is read, which also shows that the failure is logged once and not
    // repeated.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("voices"), std::string::npos) << errors[0];
}

TEST(AssetPacks, ACanceledRetrievalLeavesNoBundleLoaded) {
    PackedBundle packed;
    // The folder the bundle was packed into serves as the root, since the file there already bears
    // the pack's name.
    PackRootScope scope(packed.dir.Path());
    Engine engine;
    CancellationTokenSource cts;
    auto retrieve = AssetPacks::RetrieveAssetBundleAsync("sprites", cts.Token());
    // Canceled before any step, so the retrieval has been started but the engine has not completed
    // it.
    cts.Cancel();
    ASSERT_TRUE(engine.RunUntil([&] { return retrieve.IsCompleted(); }, 1'000'000));
    EXPECT_EQ(retrieve.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // A file can be loaded once at a time, so a bundle still held by the canceled retrieval would
    // make this throw.
    EXPECT_TRUE(AssetBundle::LoadFromFile(packed.file)) << "the file is free again";

    // With a token canceled beforehand the task is already canceled when it is returned; no step
    // of the engine is needed.
    auto already = AssetPacks::RetrieveAssetBundleAsync("sprites", CancellationToken::Canceled());
    EXPECT_EQ(already.Status(), TaskStatus::Canceled);
}
