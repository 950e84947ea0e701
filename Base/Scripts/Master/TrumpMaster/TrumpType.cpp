/*
 * Gives each card suit its name, voice file and colour, and turns suits into shared constants. The
 * single-suit getters all go through Of, which checks the range, and the list versions call those
 * getters, so a bad suit throws in the same way everywhere.
 */
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::TrumpTypeExtensionMethods {

namespace {
struct Suit {
    std::string name;
    std::string voice;
    CommonSpriteColorType color;
};

// The array must stay in enum order, since the value less one is the index: HEART is 3 and reads
// suits[2], ハート. The returned reference points into the static array, so the getters can pass on
// references to its strings.
const Suit& Of(TrumpType self) {
    static const std::array<Suit, 4> suits{
        Suit{"クラブ", "work_header_2/686_work_header_2.ogg", CommonSpriteColorType::BLACK},
        Suit{"ダイヤ", "work_header_2/687_work_header_2.ogg", CommonSpriteColorType::RED},
        Suit{"ハート", "work_header_2/688_work_header_2.ogg", CommonSpriteColorType::RED},
        Suit{"スペード", "work_header_2/689_work_header_2.ogg", CommonSpriteColorType::BLACK},
    };
    const int value = static_cast<int>(self);
    if (value < 1 || value > 4) throw Platform::ArgumentOutOfRangeException("self: " + std::to_string(value) + " is no suit");
    return suits[static_cast<size_t>(value - 1)];
}
}  // namespace

const std::string& GetName(TrumpType self) { return Of(self).name; }
const std::string& GetVoiceFileName(TrumpType self) { return Of(self).voice; }
CommonSpriteColorType GetColorType(TrumpType self) { return Of(self).color; }

// One bad suit makes the whole call throw, with no partial list; an empty span gives an empty
// list.
std::vector<std::string> GetName(std::span<const TrumpType> self) {
    std::vector<std::string> out;
    out.reserve(self.size());
    for (TrumpType t : self) out.push_back(GetName(t));
    return out;
}

std::vector<CommonSpriteColorType> GetColorType(std::span<const TrumpType> self) {
    std::vector<CommonSpriteColorType> out;
    out.reserve(self.size());
    for (TrumpType t : self) out.push_back(GetColorType(t));
    return out;
}

}  // namespace MyProject::TrumpTypeExtensionMethods

namespace MyProject::TrumpTypeUtils {

std::vector<const TrumpType*> Constants(std::span<const TrumpType> suits) {
    std::vector<const TrumpType*> out;
    out.reserve(suits.size());
    for (TrumpType suit : suits) {
        const int value = static_cast<int>(suit);
        if (value < 1 || value > static_cast<int>(All.size())) throw Platform::ArgumentOutOfRangeException("suits: " + std::to_string(value) + " is no suit");
        // Takes the address in All, not in the caller's span, so equal suits give the same
        // pointer: every SPADE, 4, becomes &All[3]. The pointers also outlive the span.
        out.push_back(&All[static_cast<size_t>(value - 1)]);
    }
    return out;
}

}  // namespace MyProject::TrumpTypeUtils
