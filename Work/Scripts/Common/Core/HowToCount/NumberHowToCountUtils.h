#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"

namespace MyProject {

class HowToCountSpriteMaster;
class HowToCountTypeNumberMaster;

// The pictures that show a count counted with a counter. The number tests call these too, so what they
// return is fixed: people are different pictures (fewer when the table holds fewer persons), any other
// counter one picture repeated, the next call moving on to another picture of that counter (no repeat
// for the whole run).
class NumberHowToCountUtils final {
public:
    NumberHowToCountUtils() = delete;

    static std::vector<const HowToCountSpriteMaster*> GetSpriteMasters(HowToCountType howToCountType, int count);
    static std::vector<const HowToCountSpriteMaster*> GetSpriteMasters(const HowToCountTypeNumberMaster& master);
    // One list per row, in the rows' order.
    static std::vector<std::vector<const HowToCountSpriteMaster*>> GetSpriteMastersArray(std::span<const HowToCountTypeNumberMaster* const> masters);

    // As GetSpriteMasters over the given rows instead of the shipped table.
    static std::vector<const HowToCountSpriteMaster*> GetSpriteMasters(std::span<const HowToCountSpriteMaster> rows, HowToCountType howToCountType,
                                                                       int count);
};

}  // namespace MyProject
