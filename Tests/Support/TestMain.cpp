// The main of every test program: the process gets a data folder of its own, so no test reads or
// writes the user's files and two runs of the suite at once never share one.
#include <gtest/gtest.h>
#include <cstdlib>
#include "Support/TempFolder.h"

int main(int argc, char** argv) {
    TestSupport::TempFolder data("myproject-test-data");
    ::setenv("MYPROJECT_DATA_DIR", data.Path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
