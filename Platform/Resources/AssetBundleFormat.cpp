/*
 * Turns the bytes of a whole bundle file into a checked list of entries, and later checks one
 * entry's data against its checksum. ReadTable walks the header with one bounds-checked cursor,
 * then the table with a second one that sees only the table's bytes. Each failed check ends in an
 * AssetBundleException naming the source, so a caller gets a complete table or none. Entry data is
 * not read here; whoever reads it passes the bytes to CheckData.
 */
#include "Platform/Resources/AssetBundleFormat.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <zlib.h>
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/SafePath.h"

namespace Platform::AssetBundleFormat {

namespace {

// A forward-only cursor over borrowed bytes. It keeps a reference to the source name as well as
// the span, so both must outlive it. Each read checks what is left before moving, which keeps
// m_pos within the data and Left() from wrapping.
class Reader {
public:
    Reader(std::span<const uint8_t> data, const std::string& source) : m_data(data), m_source(source) {}

    [[noreturn]] void Fail(const std::string& why) const {
        throw AssetBundleException("Damaged asset bundle '" + m_source + "': " + why);
    }
    size_t Position() const { return m_pos; }
    size_t Left() const { return m_data.size() - m_pos; }
    // Reads up to 8 bytes, lowest first, whatever the byte order of the machine: bytes 2C 01 give
    // 0x2C + (0x01 << 8) = 300.
    uint64_t Uint(int bytes, const char* what) {
        if (Left() < static_cast<size_t>(bytes)) Fail(std::string("truncated at ") + what);
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t(m_data[m_pos + i]) << (8 * i);
        m_pos += bytes;
        return v;
    }
    std::string Text(size_t n, const char* what) {
        if (Left() < n) Fail(std::string("truncated at ") + what);
        std::string s(reinterpret_cast<const char*>(m_data.data() + m_pos), n);
        m_pos += n;
        return s;
    }

private:
    std::span<const uint8_t> m_data;
    const std::string& m_source;
    size_t m_pos = 0;
};

}  // namespace

void CheckData(const Entry& e, std::span<const uint8_t> data, const std::string& sourceName) {
    // The Reader is made only for its uniform error text; nothing is read through it.
    if (Crc32(data) != e.crc) Reader(data, sourceName).Fail("entry '" + e.path + "': checksum mismatch");
}

uint32_t Crc32(std::span<const uint8_t> data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib counts in uInt: feed large data in pieces.
    while (!data.empty()) {
        // 2^30 fits a 32-bit uInt, so the cast loses nothing: 2.5 GiB goes through as 1, 1 and 0.5
        // GiB, with crc carried from piece to piece.
        uInt n = static_cast<uInt>(std::min<size_t>(data.size(), 1u << 30));
        crc = crc32(crc, data.data(), n);
        data = data.subspan(n);
    }
    return static_cast<uint32_t>(crc);
}

std::vector<Entry> ReadTable(std::span<const uint8_t> file, const std::string& sourceName) {
    Reader header(file, sourceName);
    // A short file is told apart from a foreign one. The size test must come before memcmp, which
    // would otherwise read past the end of a file under 8 bytes.
    if (file.size() < kHeaderSize) {
        if (file.size() < sizeof kMagic || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) header.Fail("not an asset bundle (bad signature)");
        header.Fail("truncated header (" + std::to_string(file.size()) + " bytes)");
    }
    if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) header.Fail("not an asset bundle (bad signature)");
    // The signature is already compared; this read only moves the cursor on to the version field.
    header.Text(sizeof kMagic, "signature");
    uint64_t version = header.Uint(4, "version");
    // Checked before the remaining fields are read, since their meaning depends on the version.
    if (version != kVersion) header.Fail("unsupported format version " + std::to_string(version) + " (this build reads " + std::to_string(kVersion) + ")");
    uint64_t count = header.Uint(4, "entry count");
    uint64_t tableSize = header.Uint(8, "table size");
    uint32_t tableCrc = static_cast<uint32_t>(header.Uint(4, "table checksum"));
    uint64_t flags = header.Uint(4, "flags");
    if (flags != 0) header.Fail("unknown flags " + std::to_string(flags));
    // The file holds at least kHeaderSize bytes by now, so the subtraction cannot wrap.
    if (tableSize > file.size() - kHeaderSize)
        header.Fail("truncated table (" + std::to_string(tableSize) + " bytes declared, " + std::to_string(file.size() - kHeaderSize) + " present)");
    // Each record takes at least 24 bytes: a larger count cannot be honest (and must not size a vector).
    if (count > tableSize / 24) header.Fail(std::to_string(count) + " entries cannot fit a table of " + std::to_string(tableSize) + " bytes");
    auto table = file.subspan(kHeaderSize, static_cast<size_t>(tableSize));
    // The records are parsed only once the whole table matches its checksum.
    if (Crc32(table) != tableCrc) header.Fail("table checksum mismatch");

    // Entry offsets count from the start of the file, not from the end of the table.
    const uint64_t dataStart = kHeaderSize + tableSize;
    Reader r(table, sourceName);
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    std::set<std::string, std::less<>> seen;
    for (uint64_t i = 0; i < count; ++i) {
        Entry e;
        // The inner read takes the 2-byte length, at most 65535, and the outer one takes that many
        // bytes.
        e.path = r.Text(static_cast<size_t>(r.Uint(2, "an entry path")), "an entry path");
        e.typeHint = r.Text(static_cast<size_t>(r.Uint(2, "a type hint")), "a type hint");
        e.offset = r.Uint(8, "an entry offset");
        e.size = r.Uint(8, "an entry size");
        e.crc = static_cast<uint32_t>(r.Uint(4, "an entry checksum"));
        const std::string what = "entry " + std::to_string(i) + " '" + e.path + "'";
        // Paths become names of assets and of side files: none may climb out of the bundle.
        if (!IsSafeRelativePath(e.path)) r.Fail(what + ": unsafe path");
        if (!seen.insert(e.path).second) r.Fail(what + ": duplicate path");
        // Written as a subtraction because offset + size could overflow 64 bits; the offset test
        // before it keeps the subtraction from wrapping. In a file of 1000 bytes, offset 900 with
        // size 200 fails, as 200 > 100. An empty entry may sit exactly at the end of the file.
        if (e.offset < dataStart || e.offset > file.size() || e.size > file.size() - e.offset)
            r.Fail(what + ": data [" + std::to_string(e.offset) + ", +" + std::to_string(e.size) + ") lies outside the data area [" +
                   std::to_string(dataStart) + ", " + std::to_string(file.size()) + ")");
        entries.push_back(std::move(e));
    }
    // The records must use up the table exactly, so a count that is too low is caught here.
    if (r.Left() != 0) r.Fail(std::to_string(r.Left()) + " stray bytes at the end of the table");
    return entries;
}

}  // namespace Platform::AssetBundleFormat
