/*
 * Turns the stored value into text by its kind tag, which selects the union member to read and the
 * matching numeric formatter.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FormatArgument.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.h"

namespace Sorvel {

std::string FormatArgument::Format(std::string_view format) const {
    switch (m_kind) {
        case Kind::Signed:
            return NumericFormat::FormatSigned(m_signed, m_bits, format);
        case Kind::Unsigned:
            return NumericFormat::FormatUnsigned(m_unsigned, m_bits, format);
        case Kind::Double:
            // An empty format part is replaced by "R" here, whereas the integer cases pass it on
            // unchanged.
            return NumericFormat::FormatDouble(m_double, format.empty() ? "R" : format);
        case Kind::Float:
            return NumericFormat::FormatFloat(m_float, format.empty() ? "R" : format);
        case Kind::Text:
            break;
    }
    return m_text;
}

}  // namespace Sorvel
