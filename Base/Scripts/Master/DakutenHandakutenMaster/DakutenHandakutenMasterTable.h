#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"

namespace MyProject {

// The 50 voiced and half-voiced kana: hiragana が to ぽ, then katakana ガ to ポ.
class DakutenHandakutenMasterTable final {
public:
    DakutenHandakutenMasterTable() = delete;
    static const std::vector<DakutenHandakutenMaster>& All();
    // IndexOutOfRangeException outside 0 to 49.
    static const DakutenHandakutenMaster& FindByIndex(int index);
    // Numbers count from 1.
    static const DakutenHandakutenMaster& FindByNumber(int number) { return FindByIndex(number - 1); }
    // nullptr for any text that is not a voiced or half-voiced kana.
    static const DakutenHandakutenMaster* FindByCharacter(const std::string& character);
};

}  // namespace MyProject
