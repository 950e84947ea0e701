// myproject-recognize [--resources DIR]: judges handwritten characters read as JSON lines from
// standard input, one verdict line each on standard output (Base/Scripts/MyProject.MojiDevTool/README.md).
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

#include "Base/Scripts/MyProject.MojiDevTool/Tool/RecognizeCommand.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // The build puts a Resources link beside the program; from elsewhere, pass the folder.
    fs::path resources = fs::path(argv[0]).parent_path() / "Resources";
    if (argc == 3 && std::strcmp(argv[1], "--resources") == 0) {
        resources = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--resources DIR] < drawings.jsonl\n", argv[0]);
        return 2;
    }
    try {
        const auto set = MyProject::MojiDevTool::RecognizeCommand::PatternSet::Read(resources);
        std::ios::sync_with_stdio(false);
        const size_t errors = MyProject::MojiDevTool::RecognizeCommand::Run(std::cin, std::cout, set);
        return errors == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
