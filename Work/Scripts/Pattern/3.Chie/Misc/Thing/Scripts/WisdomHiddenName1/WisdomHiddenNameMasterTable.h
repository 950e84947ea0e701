#pragma once
#include <vector>

namespace MyProject {

class CommonSpriteMaster;

namespace WisdomHiddenName1 {

// A shown picture whose name holds the name of another thing, the hidden one.
struct WisdomHiddenNameMaster {
    const CommonSpriteMaster* target = nullptr;
    const CommonSpriteMaster* correct = nullptr;
};

// The pairs of the catalogue, shortest shown name first, built on first use; a pair's row id is its
// place counted from 1.
class WisdomHiddenNameMasterTable final {
public:
    WisdomHiddenNameMasterTable() = delete;
    static const std::vector<WisdomHiddenNameMaster>& All();
    // The pairs of these catalogue rows by the same rules (All() over the shipped catalogue).
    static std::vector<WisdomHiddenNameMaster> Build(const std::vector<CommonSpriteMaster>& catalogue);
};

}  // namespace WisdomHiddenName1

}  // namespace MyProject
