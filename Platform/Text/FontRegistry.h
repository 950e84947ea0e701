#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Font;

// Fonts by name, loaded on first use. Built in: "NotoSansCJK-Regular" (the default), "NotoSansCJK-Bold"
// and "NotoColorEmoji". Characters a valid font lacks are looked up in the fallback fonts in order.
// Main thread only.
class FontRegistry {
public:
    // The font of that name; the default font (and one logged error) for an unknown name.
    static std::shared_ptr<Font> Get(std::string_view name);
    static bool Contains(std::string_view name);
    static std::shared_ptr<Font> Default();
    static const std::string& DefaultName();
    static void SetDefaultName(std::string name);

    // A font file under a name; a face of a collection is chosen by family and style name.
    static void RegisterFile(std::string name, std::string path, std::string family = {}, std::string style = {});
    static void Register(std::string name, std::shared_ptr<Font> font);
    // The registered name of a font, or empty.
    static std::string NameOf(const Font* font);

    static const std::vector<std::shared_ptr<Font>>& Fallbacks();
    static void SetFallbacks(const std::vector<std::string>& names);
};

}  // namespace Platform
