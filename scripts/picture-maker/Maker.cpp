/*
 * Renders the pictures a JSON manifest lists and brings an output directory in line with it.
 * MakePictures completes the entries with AddStrokes and AddCutSources, checks their paths,
 * renders everything into memory on a few threads, and then writes from one thread in manifest
 * order. Errors in the manifest or in a drawing therefore surface before the first file is
 * touched. After the writing it removes picture files that are no longer named and stores a list
 * with a checksum, and, if asked, a contact sheet.
 */
#include "Maker.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <nlohmann/json.hpp>
#include <zlib.h>
#include "Canvas.h"
#include "Glyphs.h"
#include "Outline.h"
#include "Picture.h"

namespace PictureMaker {

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, const void* data, size_t size) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Stores the picture only when its bytes change, so builds that follow see unchanged files.
void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    // Comparing sizes first avoids reading a file that must differ anyway. A missing file fails
    // the first test and is simply written.
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == bytes.size()) {
        std::ifstream in(file, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return;
    }
    WriteFile(file, bytes.data(), bytes.size());
}

bool IsPictureFile(const std::string& name) {
    // The name must be longer than the suffix, so a file called just ".png" does not match.
    auto ends = [&](const std::string& suffix) { return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0; };
    return ends(".png") || ends(".png.meta.json") || ends(".bytes");
}

// A colouring drawing's cell file: gzip JSON beside the outlines.
bool IsCellFile(const std::string& relative) { return relative.rfind("TextAsset/", 0) == 0 && relative.ends_with(".json"); }

void DrawChecker(Canvas& sheet) {
    const Rgba light{0.93f, 0.93f, 0.93f, 1}, dark{0.80f, 0.80f, 0.80f, 1};
    sheet.Fill([](float, float) { return true; }, light);
    // Squares of 16 pixels: (20, 5) gives 1 + 0, odd and dark; (20, 20) gives 1 + 1, even and left
    // light.
    sheet.Fill([](float x, float y) { return (static_cast<int>(x) / 16 + static_cast<int>(y) / 16) % 2 == 1; }, dark);
}

// Stroke-order entries name their character; its strokes come from the manifest's "strokeData" file
// (relative to the manifest), so the manifest stays small.
void AddStrokes(nlohmann::json& manifest, const fs::path& manifestDir) {
    // Null until the first entry that needs strokes, so the file is read at most once, and a
    // manifest without such entries needs no "strokeData".
    nlohmann::json* data = nullptr;
    nlohmann::json loaded;
    for (auto& entry : manifest["pictures"]) {
        if (entry.value("shape", std::string()) != "strokeOrder" || entry.contains("strokes")) continue;
        if (!data) {
            if (!manifest.contains("strokeData")) throw std::invalid_argument("stroke-order pictures need the manifest's \"strokeData\"");
            const fs::path file = manifestDir / manifest["strokeData"].get<std::string>();
            std::ifstream in(file, std::ios::binary);
            // With exceptions turned off, bad JSON or a file that did not open gives a discarded
            // value, which the next line reports with the file's name.
            loaded = nlohmann::json::parse(in, nullptr, false);
            if (loaded.is_discarded() || !loaded.contains("characters")) throw std::invalid_argument("cannot read the stroke data " + file.string());
            data = &loaded;
        }
        const std::string character = entry.at("character").get<std::string>();
        const auto& characters = (*data)["characters"];
        const auto found = std::find_if(characters.begin(), characters.end(), [&](const nlohmann::json& c) { return c.at("character") == character; });
        if (found == characters.end()) throw std::invalid_argument("no strokes for '" + character + "' (" + entry.value("path", std::string("?")) + ")");
        entry["strokes"] = found->at("strokes");
        entry["labels"] = found->value("labels", nlohmann::json::array());
    }
}

// A cut may draw what another entry draws ("cut": {"from": path, ...}), so a picture cut into many
// tiles is written out once: its drawing is copied in here, before any is drawn.
void AddCutSources(nlohmann::json& manifest) {
    std::map<std::string, const nlohmann::json*> byPath;
    for (const auto& entry : manifest["pictures"])
        if (entry.contains("path")) byPath[entry["path"].get<std::string>()] = &entry;
    // Replacements wait until the scan is over. Written at once, a filled entry would have lost
    // its "from" and could pass the check below as a source, so a chain of cuts would succeed or
    // fail by the order of the entries.
    std::vector<std::pair<size_t, nlohmann::json>> filled;
    const auto& pictures = manifest["pictures"];
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& entry = pictures[i];
        if (!entry.contains("cut") || !entry["cut"].contains("from")) continue;
        const std::string from = entry["cut"]["from"].get<std::string>();
        const auto source = byPath.find(from);
        if (source == byPath.end() || (source->second->contains("cut") && source->second->at("cut").contains("from")))
            throw std::invalid_argument("cut from '" + from + "', which is no drawn picture (" + entry.value("path", std::string("?")) + ")");
        // The copy takes everything from the source except the path and the cut. The source's
        // outline is dropped because two entries may not name the same outline file.
        nlohmann::json merged = *source->second;
        merged.erase("outline");
        merged["path"] = entry["path"];
        merged["cut"] = entry["cut"];
        merged["cut"].erase("from");
        filled.emplace_back(i, std::move(merged));
    }
    for (auto& [i, merged] : filled) manifest["pictures"][i] = std::move(merged);
}

}  // namespace

// Accepts relative paths with forward slashes whose parts are all real names: "a/b" passes, while
// "/a", "a//b" and "a/../b" do not. This matters because the paths are joined to the output
// directory and written there.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    std::stringstream parts(path);
    std::string part;
    size_t count = 0;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
        ++count;
    }
    // getline yields no empty last part for "a/", so a trailing slash needs its own test.
    return count > 0 && path.back() != '/';
}

MakeResult MakePictures(const MakeOptions& options) {
    std::ifstream in(options.manifestPath, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read the manifest " + options.manifestPath);
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) throw std::invalid_argument("the manifest is not a JSON object: " + options.manifestPath);
    const PictureSettings settings = ReadSettings(manifest);
    const nlohmann::json& fontSpec = manifest.at("fonts");

    nlohmann::json& pictures = manifest.at("pictures");
    if (!pictures.is_array()) throw std::invalid_argument("\"pictures\" must be an array");
    // Strokes are filled in first, so a cut copied from a stroke-order entry already carries them.
    // Both calls change the manifest in place, and the pictures reference sees the completed
    // entries.
    AddStrokes(manifest, fs::path(options.manifestPath).parent_path());
    AddCutSources(manifest);
    // One set holds pictures, cells, silhouettes and outlines together, so a name used twice is
    // caught across these kinds too.
    std::set<std::string> seen;
    for (const auto& entry : pictures) {
        const std::string path = entry.at("path").get<std::string>();
        if (!IsSafeResourcePath(path)) throw std::invalid_argument("unsafe picture path '" + path + "'");
        if (!seen.insert(path).second) throw std::invalid_argument("picture path '" + path + "' appears twice");
        if (entry.contains("cells")) {
            const std::string cells = entry["cells"].at("path").get<std::string>();
            if (!IsSafeResourcePath(cells) || !IsCellFile(cells)) throw std::invalid_argument("bad cell file path '" + cells + "' (" + path + ")");
            if (entry.value("shape", std::string()) != "lineArt") throw std::invalid_argument("only a line drawing has cells (" + path + ")");
            if (!seen.insert(cells).second) throw std::invalid_argument("cell file path '" + cells + "' appears twice");
        }
        if (entry.contains("silhouette")) {
            const std::string cells = entry["silhouette"].at("path").get<std::string>();
            if (!IsSafeResourcePath(cells) || !IsCellFile(cells)) throw std::invalid_argument("bad silhouette file path '" + cells + "' (" + path + ")");
            // Both kinds are kept in the same field of the rendered result and written by the same
            // branch, so one entry can carry only one of them.
            if (entry.contains("cells")) throw std::invalid_argument("a picture has cells or a silhouette, not both (" + path + ")");
            if (!seen.insert(cells).second) throw std::invalid_argument("silhouette file path '" + cells + "' appears twice");
        }
        if (!entry.contains("outline")) continue;
        const std::string outline = entry["outline"].get<std::string>();
        if (!IsSafeResourcePath(outline) || !outline.ends_with(".bytes")) throw std::invalid_argument("bad outline path '" + outline + "' (" + path + ")");
        if (!seen.insert(outline).second) throw std::invalid_argument("outline path '" + outline + "' appears twice");
    }
    // The side of the square the collection's outline polyline spans, in its own units.
    const float outlineSize = manifest.value("outlineSize", 0.0f);

    const fs::path out(options.outDir);
    MakeResult result;
    const std::string meta = SpriteMetaJson(settings);

    // Contact sheet: 96-pixel cells, 16 a row.
    constexpr int kCell = 96, kColumns = 16, kThumb = kCell - 8;
    // An empty sheet path turns the contact sheet off; an empty prefix lets every picture onto it.
    auto onSheet = [&](const std::string& path) { return !options.contactSheetPath.empty() && path.rfind(options.contactSheetPrefix, 0) == 0; };

    // Pictures are independent: workers render them side by side, each with its own fonts (FreeType
    // faces are not shared between threads), and the files are written afterwards in manifest order.
    struct Rendered {
        std::string png;
        std::string outline;  // gzip JSON, for entries that name an outline file
        std::string cells;    // gzip JSON, for entries that name a cell or silhouette file
        // Premultiplied pixels, kThumb square. Stays empty for a picture that is not on the sheet,
        // and the writing loop tests for that.
        std::vector<float> thumb;
        // Set when the entry failed; its other fields may then be empty or half filled.
        std::exception_ptr error;
    };
    // Sized before the threads start and never resized. Each thread writes only the elements whose
    // index it drew, so no lock is needed.
    std::vector<Rendered> rendered(pictures.size());
    // fetch_add hands every index to exactly one thread, so a slow picture does not hold up the
    // others.
    std::atomic<size_t> next{0};
    auto work = [&] {
        std::unique_ptr<Fonts> fonts;
        try {
            fonts = std::make_unique<Fonts>(fontSpec.at("emoji").get<std::string>(), fontSpec.at("text").get<std::string>(), fontSpec.value("textFaceIndex", 0));
        } catch (...) {
            // Without fonts this thread claims the indices that are left and marks them failed, so
            // the error is reported after the join. Letting the exception leave a thread function
            // would end the program.
            for (size_t i = next.fetch_add(1); i < pictures.size(); i = next.fetch_add(1)) rendered[i].error = std::current_exception();
            return;
        }
        for (size_t i = next.fetch_add(1); i < pictures.size(); i = next.fetch_add(1)) {
            try {
                // The workers share the manifest and must only read it. The [] operator on a
                // non-const JSON object inserts a missing key, so optional keys are tested with
                // contains before they are used.
                const Canvas canvas = RenderPicture(pictures[i], settings, *fonts);
                const std::vector<unsigned char> png = EncodePng(canvas);
                rendered[i].png.assign(png.begin(), png.end());
                if (pictures[i].contains("outline")) {
                    // Checked here and not up front, so a manifest without outlines may omit the
                    // size. The exception lands in this entry's error field like any drawing
                    // failure.
                    if (outlineSize <= 0) throw std::invalid_argument("outlines need the manifest's \"outlineSize\"");
                    // A pixel and a half drops the stair steps of the pixel edges, not the shape.
                    const std::vector<OutlinePoint> points = SimplifyClosed(TraceOutline(canvas), 1.5f);
                    rendered[i].outline = Gzip(OutlineJson(points, canvas.Width(), canvas.Height(), outlineSize));
                }
                if (pictures[i].contains("cells"))
                    rendered[i].cells = Gzip(LineArtCellsJson(pictures[i], canvas.Width(), canvas.Height(), pictures[i]["cells"].at("size").get<int>()));
                if (pictures[i].contains("silhouette"))
                    rendered[i].cells = Gzip(SilhouetteCellsJson(canvas, pictures[i]["silhouette"].at("size").get<int>()));
                if (onSheet(pictures[i]["path"].get<std::string>())) {
                    Canvas thumb(kThumb, kThumb);
                    // Wide and tall pictures keep their shape in the cell.
                    const float k = static_cast<float>(kThumb) / static_cast<float>(std::max(canvas.Width(), canvas.Height()));
                    // The longer side fills the thumbnail: a 200 by 100 picture has k = 0.44,
                    // becomes 88 by 44 and is drawn at (0, 22).
                    const float tw = static_cast<float>(canvas.Width()) * k, th = static_cast<float>(canvas.Height()) * k;
                    thumb.DrawImage(canvas.Pixels(), canvas.Width(), canvas.Height(), (kThumb - tw) / 2, (kThumb - th) / 2, tw, th);
                    rendered[i].thumb = thumb.Pixels();
                }
            } catch (...) {
                rendered[i].error = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread takes a share too, through the direct call to work.
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // All threads must be joined before the results are read, and before an error is rethrown:
    // destroying a thread that is still joinable ends the program.
    for (auto& w : workers) w.join();
    // The first failing picture in manifest order is reported, whichever thread met it.
    for (const Rendered& r : rendered)
        if (r.error) std::rethrow_exception(r.error);

    // Counted with the same test that made the thumbnails, so the sheet has a cell for each of
    // them.
    size_t sheetCount = 0;
    for (const auto& entry : pictures)
        if (onSheet(entry["path"].get<std::string>())) ++sheetCount;
    // Rounds up: 16 pictures need one row, 17 need two.
    const int rows = static_cast<int>((sheetCount + kColumns - 1) / kColumns);
    // Without a sheet this is a 1 by 1 placeholder that is neither drawn on nor saved.
    Canvas sheet(sheetCount ? kCell * kColumns : 1, sheetCount ? kCell * rows : 1);
    if (sheetCount) DrawChecker(sheet);
    int cell = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // The checksum takes in every file's bytes, including those already on disk and left alone. As
    // the calls follow manifest order, it does not depend on how the threads shared the work.
    auto write = [&](const fs::path& file, const std::string& bytes) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
        WriteIfChanged(file, bytes);
    };
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string path = pictures[i]["path"].get<std::string>();
        write(out / (path + ".png"), rendered[i].png);
        write(out / (path + ".png.meta.json"), meta);
        result.paths.push_back(path);
        if (pictures[i].contains("outline")) {
            const std::string outline = pictures[i]["outline"].get<std::string>();
            write(out / outline, rendered[i].outline);
            result.outlines.push_back(outline);
        }
        if (const char* key = pictures[i].contains("cells") ? "cells" : pictures[i].contains("silhouette") ? "silhouette" : nullptr) {
            const std::string cells = pictures[i][key]["path"].get<std::string>();
            write(out / cells, rendered[i].cells);
            result.cells.push_back(cells);
        }
        if (!rendered[i].thumb.empty()) {
            // The 4 centres an 88-pixel thumbnail in its 96-pixel cell: cell 17 is column 1 of row
            // 1 and starts at (100, 100).
            const float x = static_cast<float>((cell % kColumns) * kCell + 4), y = static_cast<float>((cell / kColumns) * kCell + 4);
            sheet.DrawImage(rendered[i].thumb, kThumb, kThumb, x, y, kThumb, kThumb);
            ++cell;
        }
    }

    // Pictures the manifest no longer names would otherwise linger in the resources.
    std::set<std::string> keep;
    for (const std::string& p : result.paths) keep.insert(p + ".png"), keep.insert(p + ".png.meta.json");
    keep.insert(result.outlines.begin(), result.outlines.end());
    keep.insert(result.cells.begin(), result.cells.end());
    std::error_code ec;
    // Collected first and deleted afterwards, so the directory is not changed while the iterator
    // walks it.
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
        // Relative with forward slashes on every platform, the form in which the manifest's paths
        // are stored in keep.
        const std::string relative = it->path().lexically_relative(out).generic_string();
        // Only the kinds of file written above are candidates, so other files in the directory
        // stay.
        if (!it->is_regular_file(ec) || !(IsPictureFile(it->path().filename().string()) || IsCellFile(relative))) continue;
        if (!keep.count(relative)) stale.push_back(it->path());
    }
    // A file that cannot be removed does not stop the run; it is just not counted.
    for (const fs::path& p : stale) result.removed += fs::remove(p, ec) ? 1 : 0;

    nlohmann::ordered_json list{{"source", "generated by scripts/picture-maker from " + fs::path(options.manifestPath).filename().string()},
                                {"pictures", result.paths},
                                {"outlines", result.outlines},
                                {"cells", result.cells},
                                // The bundle is packed again only when this list changes: any changed
                                // byte of what was written changes it.
                                {"crc32", static_cast<uint32_t>(crc)}};
    // Written after the files it describes, and left untouched when neither the names nor the
    // checksum changed.
    WriteIfChanged(out / "pictures.json", list.dump(1) + "\n");

    if (sheetCount) {
        const std::vector<unsigned char> png = EncodePng(sheet);
        // The sheet is rewritten on every run that has one, and it appears neither in the list nor
        // in the checksum.
        WriteFile(options.contactSheetPath, png.data(), png.size());
    }
    return result;
}

}  // namespace PictureMaker
