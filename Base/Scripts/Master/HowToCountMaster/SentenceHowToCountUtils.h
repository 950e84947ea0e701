#pragma once
#include <string>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"

namespace MyProject {

class HowToCountTypeNumberMaster;

// The existence verb that goes with a counter: います for living things, あります for objects.
class SentenceHowToCountUtils final {
public:
    SentenceHowToCountUtils() = delete;
    // ArgumentOutOfRangeException for NONE, KAI and any other value.
    static const std::string& GetVerb(HowToCountType howToCountType);
    static const std::string& GetIncorrectVerb(HowToCountType howToCountType);
    static const std::string& GetVerb(const HowToCountTypeNumberMaster& row);
};

}  // namespace MyProject
