#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PictureMaker {

// A premultiplied RGBA picture: an emoji cut to its ink, a text to its em box.
struct Image {
    int width = 0, height = 0;
    std::vector<float> rgba;  // premultiplied
};

std::vector<char32_t> DecodeUtf8(const std::string& text);

// The two fonts the pictures come from, opened once for a run.
class Fonts {
public:
    Fonts(const std::string& emojiFont, const std::string& textFont, int textFaceIndex);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The colour bitmap of one emoji (variation selectors ignored); throws when the font lacks it.
    Image Emoji(const std::string& emoji) const;
    // The text's outline glyphs as an alpha mask tinted `rgb` (straight), laid out on one line at
    // `pixelSize`, optionally grown by `outline` pixels in `outlineRgb` behind it.
    Image Text(const std::string& text, int pixelSize, const float rgb[3], float outline, const float outlineRgb[3]) const;
    bool HasText(char32_t c) const;
    bool HasEmoji(char32_t c) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace PictureMaker
