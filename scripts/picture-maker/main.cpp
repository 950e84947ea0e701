// picture-maker: renders the pictures of a manifest into a resource folder.
//   picture-maker MANIFEST OUT_DIR [--contact-sheet FILE [--prefix PATH_PREFIX]]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>
#include "Maker.h"

// Exits with 0 when the pictures are made, 1 when making them throws and 2 when the command line
// is malformed, so a calling script can tell the cases apart.
int main(int argc, char** argv) {
    PictureMaker::MakeOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option counts only if a value follows it. Left last, as in "M OUT --prefix", it joins
        // the positional arguments, making three instead of two, and the run ends with the usage
        // text.
        if (arg == "--contact-sheet" && i + 1 < argc) options.contactSheetPath = argv[++i];
        else if (arg == "--prefix" && i + 1 < argc) options.contactSheetPrefix = argv[++i];
        else positional.push_back(arg);
    }
    if (positional.size() != 2) {
        std::fprintf(stderr, "usage: picture-maker MANIFEST OUT_DIR [--contact-sheet FILE [--prefix PATH_PREFIX]]\n");
        return 2;
    }
    options.manifestPath = positional[0];
    options.outDir = positional[1];
    try {
        const PictureMaker::MakeResult result = PictureMaker::MakePictures(options);
        std::printf("picture-maker: %zu pictures in %s (%d stale removed)\n", result.paths.size(), options.outDir.c_str(), result.removed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture-maker: %s\n", e.what());
        return 1;
    }
    return 0;
}
