/*
 * Keeps one process-wide map from names to font files and opens a file through Font::Load when its
 * name is first needed. Get, Default and Fallbacks all go through Registry::Load, so they share
 * one Font object per entry. The fallback list is derived from names: registering a font or
 * changing those names only clears fallbacksLoaded, and the next call to Fallbacks rebuilds the
 * list.
 */
#include "Platform/Text/FontRegistry.h"

#include <map>
#include <set>
#include "Platform/Core/Log.h"
#include "Platform/Text/Font.h"

namespace Platform {

namespace {

struct Entry {
    std::string path, family, style;
    // Null until first use. An invalid font is kept as well, so a bad file is not opened again on
    // every request.
    std::shared_ptr<Font> font;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    std::string defaultName = "NotoSansCJK-Regular";
    std::vector<std::string> fallbackNames = {"NotoSansCJK-Regular", "NotoColorEmoji"};
    std::vector<std::shared_ptr<Font>> fallbacks;
    bool fallbacksLoaded = false;
    std::set<std::string, std::less<>> reportedUnknown;

    // Entries are replaced but not erased, so Default can rely on finding the first of these.
    Registry() {
        entries["NotoSansCJK-Regular"] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", "Regular", nullptr};
        entries["NotoSansCJK-Bold"] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK JP", "Bold", nullptr};
        entries["NotoColorEmoji"] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "", "", nullptr};
    }

    std::shared_ptr<Font> Load(Entry& e) {
        if (!e.font) {
            e.font = Font::Load(e.path, e.family, e.style);
        }
        return e.font;
    }
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

std::shared_ptr<Font> FontRegistry::Get(std::string_view name) {
    Registry& r = R();
    auto it = r.entries.find(name);
    if (it != r.entries.end()) return r.Load(it->second);
    if (r.reportedUnknown.emplace(name).second) Log::Error("Unknown font '" + std::string(name) + "'; using the default font.");
    return Default();
}

bool FontRegistry::Contains(std::string_view name) { return R().entries.count(name) != 0; }

std::shared_ptr<Font> FontRegistry::Default() {
    Registry& r = R();
    auto it = r.entries.find(r.defaultName);
    if (it != r.entries.end()) return r.Load(it->second);
    // A default name that was never registered: the built-in Japanese face.
    return r.Load(r.entries.at("NotoSansCJK-Regular"));
}

const std::string& FontRegistry::DefaultName() { return R().defaultName; }

void FontRegistry::SetDefaultName(std::string name) { R().defaultName = std::move(name); }

void FontRegistry::RegisterFile(std::string name, std::string path, std::string family, std::string style) {
    Registry& r = R();
    // The null font makes the next use load the new path, even when the name had a loaded font
    // before.
    r.entries[std::move(name)] = {std::move(path), std::move(family), std::move(style), nullptr};
    r.fallbacksLoaded = false;
}

void FontRegistry::Register(std::string name, std::shared_ptr<Font> font) {
    Registry& r = R();
    // Read before font is moved into the entry below.
    std::string path = font ? font->Path() : std::string();
    r.entries[std::move(name)] = {std::move(path), {}, {}, std::move(font)};
    r.fallbacksLoaded = false;
}

std::string FontRegistry::NameOf(const Font* font) {
    if (!font) return {};
    // Compares pointers, so an entry not loaded yet cannot match; a font under several names
    // yields the alphabetically first.
    for (auto& [name, e] : R().entries)
        if (e.font.get() == font) return name;
    return {};
}

const std::vector<std::shared_ptr<Font>>& FontRegistry::Fallbacks() {
    // The caller gets the registry's own vector, whose contents are replaced by the first call
    // after a registration or SetFallbacks.
    Registry& r = R();
    if (!r.fallbacksLoaded) {
        r.fallbacks.clear();
        for (const std::string& n : r.fallbackNames) {
            auto it = r.entries.find(n);
            if (it == r.entries.end()) continue;
            auto f = r.Load(it->second);
            // Invalid fonts are left out, so users of the list need not test for them.
            if (f && f->IsValid()) r.fallbacks.push_back(f);
        }
        r.fallbacksLoaded = true;
    }
    return r.fallbacks;
}

void FontRegistry::SetFallbacks(const std::vector<std::string>& names) {
    Registry& r = R();
    r.fallbackNames = names;
    r.fallbacksLoaded = false;
}

}  // namespace Platform
