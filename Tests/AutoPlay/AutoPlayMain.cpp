// The automatic-play run as a program: `myproject-autoplay --seed N --time-limit SECONDS` (README.md).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>
#include "Support/TempFolder.h"
#include "Tests/AutoPlay/AutoPlay.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << MyProject::AutoPlay::kUsage;
        return 0;
    }
    std::string error;
    const auto options = MyProject::AutoPlay::ParseOptions(args, error);
    if (!options) {
        std::cerr << "myproject-autoplay: " << error << "\n" << MyProject::AutoPlay::kUsage;
        return 2;
    }
    // The test resources are found from the build folder, as ctest runs the test programs.
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path(), ignored);
    // Headless unless told otherwise, and never the user's data folder.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestSupport::TempFolder data("myproject-autoplay-data");
    ::setenv("MYPROJECT_DATA_DIR", data.Path().c_str(), 1);
    // The shipped works: the work tests' own test work stays out.
    std::vector<MyProject::PlayableWork> rows;
    for (const MyProject::PlayableWork& row : MyProject::PlayableWorks())
        if (std::string_view(row.workId) != MyProject::TestWork::TEST_WORK_ID) rows.push_back(row);
    return MyProject::AutoPlay::Run(*options, rows, std::cout);
}
