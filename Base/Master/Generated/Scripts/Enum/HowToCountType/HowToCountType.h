#pragma once
#include <array>

namespace MyProject {

// The counter kinds of Japanese counting.
enum class HowToCountType : int {
    NONE = 0,
    NIN = 1,
    KO = 2,
    HON = 3,
    MAI = 4,
    SATU = 5,
    HIKI = 6,
    WA = 7,
    TOU = 8,
    DAI = 9,
    TU = 10,
    KAI = 11,
};

namespace HowToCountTypeExtensionMethods {

// Every counter but NONE, in value order.
inline constexpr std::array<HowToCountType, 11> AllWithoutNone{HowToCountType::NIN,  HowToCountType::KO,  HowToCountType::HON, HowToCountType::MAI,
                                                               HowToCountType::SATU, HowToCountType::HIKI, HowToCountType::WA, HowToCountType::TOU,
                                                               HowToCountType::DAI,  HowToCountType::TU,  HowToCountType::KAI};

}  // namespace HowToCountTypeExtensionMethods

}  // namespace MyProject
