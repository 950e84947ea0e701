#pragma once
#include <string>
#include <vector>

namespace PictureMaker {

struct MakeOptions {
    std::string manifestPath;
    std::string outDir;
    // A page of every picture on a checkered ground (to look at them); empty for none.
    std::string contactSheetPath;
    // Only pictures whose path starts with this go on the contact sheet.
    std::string contactSheetPrefix;
};

struct MakeResult {
    std::vector<std::string> paths;  // resource paths written, in manifest order
    std::vector<std::string> outlines;  // outline files written (".bytes" paths), in manifest order
    std::vector<std::string> cells;     // colouring drawings' cell files written, in manifest order
    int removed = 0;                 // stale pictures deleted from outDir
};

// Renders every picture of the manifest into outDir as "<path>.png" with its "<path>.png.meta.json",
// writes each entry's "outline" file (the picture's traced edge, gzip JSON) and each line drawing's
// "cells" file (the cells its closed paths cover, gzip JSON), writes "pictures.json" (the paths, the
// outlines, the cell files and a CRC-32 of every byte written) and deletes pictures, outlines and cell
// files the manifest no longer names.
// Throws std::invalid_argument for a bad manifest (unsafe or repeated path, unknown kind).
MakeResult MakePictures(const MakeOptions& options);

// A resource path as the engine accepts it: '/'-separated names, no '.', '..', empty names or '\'.
bool IsSafeResourcePath(const std::string& path);

}  // namespace PictureMaker
