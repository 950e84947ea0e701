/*
 * Maps a hand to its picture by a switch on the hand type. The row overload and GetSprites both
 * end in that switch, so an unknown hand fails the same way by every route.
 */
#include "Work/Scripts/Common/Core/Janken/JankenSpriteSetting.h"

#include <string>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

const std::shared_ptr<Platform::Sprite>& JankenSpriteSetting::GetSprite(JankenType jankenType) const {
    switch (jankenType) {
        case JankenType::GU: return m_gu.Shared();
        case JankenType::CHOKI: return m_choki.Shared();
        case JankenType::PA: return m_pa.Shared();
        default:
            // The message carries the raw integer, because a value outside the enum has no name to
            // print.
            throw Platform::ArgumentOutOfRangeException("jankenType: " + std::to_string(static_cast<int>(jankenType)) + " is no hand");
    }
}

const std::shared_ptr<Platform::Sprite>& JankenSpriteSetting::GetSprite(const JankenTypeMaster& row) const { return GetSprite(row.GetJankenType()); }

// The pointers in rows must not be null, as each is dereferenced. The list holds shared pointers
// of its own, and one row without a hand throws and yields no list at all.
std::vector<std::shared_ptr<Platform::Sprite>> JankenTypeMasterExtensionMethods::GetSprites(std::span<const JankenTypeMaster* const> rows,
                                                                                        const JankenSpriteSetting& setting) {
    std::vector<std::shared_ptr<Platform::Sprite>> out;
    out.reserve(rows.size());
    for (const JankenTypeMaster* row : rows) out.push_back(setting.GetSprite(*row));
    return out;
}

}  // namespace MyProject
