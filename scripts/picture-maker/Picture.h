#pragma once
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "Canvas.h"

namespace PictureMaker {

class Fonts;

// What every picture of a manifest shares.
struct PictureSettings {
    int size = 256;  // width and height in pixels
    int margin = 12;  // clear border around the drawing
    float pixelsPerUnit = 100;
    float pivot[2] = {0.5f, 0.5f};
};

PictureSettings ReadSettings(const nlohmann::json& manifest);

// Draws one picture entry: {"path": ..., "emoji": "🍎"} | {"text": "あ", "color": "#..."} |
// {"layers": [{"emoji", "at", "size"}, ...]} | {"shape": "circle|square|triangle|star|heart|blot|block|
// coin|clock|card|dragonfly|level|medal|badge|frame|panel|sheet|folder|avatar|scene|pencil|stage|
// strokeOrder|lineArt|shirt|umbrella|cup|hat|bag|sock|mitten|skirt|cushion|kite|ball|scarf", ...} (the last twelve
// patterned objects), optionally with its own "width" and "height". Throws
// std::invalid_argument naming the entry's path for an entry it cannot draw.
Canvas RenderPicture(const nlohmann::json& entry, const PictureSettings& settings, const Fonts& fonts);

// The cells a line drawing's closed paths cover, as the colouring work's cell file holds them:
// {"a": [{"x": column, "y": row}, ...]}, cells of cellSize pixels counted from the picture's lower-left
// corner with rows upwards (a tile map's cells), each cell whose centre lies inside a closed path.
std::string LineArtCellsJson(const nlohmann::json& entry, int width, int height, int cellSize);

// The cells a picture's silhouette covers, as the rub-out work's file holds them: {"a": [{"x": column,
// "y": row, "z": 0}, ...]}, cells of cellSize pixels counted as LineArtCellsJson counts them, each cell
// at least half of whose pixels are opaque (alpha at least one half).
std::string SilhouetteCellsJson(const Canvas& canvas, int cellSize);

// The PNG file of a canvas (straight RGBA, no time stamps or other varying chunks).
std::vector<unsigned char> EncodePng(const Canvas& canvas);
// The sprite settings side file the engine reads beside each picture.
std::string SpriteMetaJson(const PictureSettings& settings);

}  // namespace PictureMaker
