/*
 * Picks the existence verb that goes with a counter type. One switch sorts the counters into
 * living and not living, and the two verb getters read its answer in opposite ways, so the right
 * and the wrong verb for a counter always differ.
 */
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// The getters return references to these strings, so they must outlive every call.
const std::string IMASU = "います";
const std::string ARIMASU = "あります";

bool IsLiving(HowToCountType type, const char* parameter) {
    switch (type) {
        case HowToCountType::NIN:
        case HowToCountType::HIKI:
        case HowToCountType::WA:
        case HowToCountType::TOU: return true;
        case HowToCountType::KO:
        case HowToCountType::HON:
        case HowToCountType::MAI:
        case HowToCountType::SATU:
        case HowToCountType::DAI:
        case HowToCountType::TU: return false;
        default:
            // A counter added to the enum throws here until it is given a side above. The
            // parameter text names the caller's argument in the message.
            throw Platform::ArgumentOutOfRangeException(std::string(parameter) + ": " + std::to_string(static_cast<int>(type)) +
                                                        " has no existence verb");
    }
}
}  // namespace

const std::string& SentenceHowToCountUtils::GetVerb(HowToCountType howToCountType) {
    return IsLiving(howToCountType, "howToCountType") ? IMASU : ARIMASU;
}
const std::string& SentenceHowToCountUtils::GetIncorrectVerb(HowToCountType howToCountType) {
    return IsLiving(howToCountType, "howToCountType") ? ARIMASU : IMASU;
}
const std::string& SentenceHowToCountUtils::GetVerb(const HowToCountTypeNumberMaster& row) { return GetVerb(row.GetHowToCountType()); }

}  // namespace MyProject
