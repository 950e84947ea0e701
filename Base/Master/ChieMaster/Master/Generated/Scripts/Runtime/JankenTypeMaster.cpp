/*
 * Links a hand to its partner rows by searching the rows the caller passes, and looks hands up by
 * type. The two partner getters search on first need and keep the pointer in the row, while the
 * GetJankenTypeMaster overloads only choose between them. The lookups by type use the same search
 * but throw where the getters return null.
 */
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// The first match wins if a hand is listed twice. The pointer leads into the caller's rows and
// lasts only as long as they do.
const JankenTypeMaster* FirstWith(std::span<const JankenTypeMaster> rows, JankenType type) {
    for (const JankenTypeMaster& row : rows)
        if (row.GetJankenType() == type) return &row;
    return nullptr;
}
}  // namespace

const JankenTypeMaster* JankenTypeMaster::GetWinJankenTypeMaster(std::span<const JankenTypeMaster> rows) const {
    // A search that finds nothing leaves the field null, so the next call searches again. The rows
    // of the successful call must stay in place while this row is in use.
    if (!m_winJankenTypeMaster) m_winJankenTypeMaster = FirstWith(rows, c);
    return m_winJankenTypeMaster;
}
const JankenTypeMaster* JankenTypeMaster::GetLoseJankenTypeMaster(std::span<const JankenTypeMaster> rows) const {
    if (!m_loseJankenTypeMaster) m_loseJankenTypeMaster = FirstWith(rows, d);
    return m_loseJankenTypeMaster;
}
const JankenTypeMaster* JankenTypeMaster::GetJankenTypeMaster(std::span<const JankenTypeMaster> rows, bool isWin) const {
    return isWin ? GetWinJankenTypeMaster(rows) : GetLoseJankenTypeMaster(rows);
}
const JankenTypeMaster* JankenTypeMaster::GetJankenTypeMaster(std::span<const JankenTypeMaster> rows, JankenResultType jankenResultType) const {
    switch (jankenResultType) {
        case JankenResultType::LOSE: return GetLoseJankenTypeMaster(rows);
        // For a rock row that beats scissors, WIN gives the scissors row and LOSE the paper row.
        case JankenResultType::WIN: return GetWinJankenTypeMaster(rows);
        case JankenResultType::DRAW: return this;
        default:
            throw Platform::ArgumentOutOfRangeException("jankenResultType: " + std::to_string(static_cast<int>(jankenResultType)) + " is no result");
    }
}

const JankenTypeMaster& JankenTypeMasterExtensionMethods::FindByJankenType(std::span<const JankenTypeMaster> rows, JankenType jankenType) {
    if (const JankenTypeMaster* row = FirstWith(rows, jankenType)) return *row;
    throw Platform::InvalidOperationException("no hand " + std::to_string(static_cast<int>(jankenType)) + " in the table");
}
std::vector<const JankenTypeMaster*> JankenTypeMasterExtensionMethods::FindAllByJankenType(std::span<const JankenTypeMaster> rows,
                                                                                           std::span<const JankenType> jankenTypes) {
    std::vector<const JankenTypeMaster*> out;
    out.reserve(jankenTypes.size());
    // Output follows the order of the request, repeats included. One unknown type throws, so no
    // partial list is returned.
    for (JankenType t : jankenTypes) out.push_back(&FindByJankenType(rows, t));
    return out;
}

}  // namespace MyProject
