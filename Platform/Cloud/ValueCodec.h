#pragma once
#include <string>
#include <string_view>
#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

// The stored text form of a document's fields: JSON in which timestamps, references and non-finite doubles
// are one-key tagged objects ("$t", "$r", "$d") and map keys starting with '$' carry one more '$'.
// Integers and doubles stay apart (1 and 1.0 differ), so every value reads back with its type.
namespace ValueCodec {
std::string Encode(const Map& fields);
// Throws CloudException(MalformedData) when the text is not a stored document.
Map Decode(std::string_view text);
}  // namespace ValueCodec

}  // namespace Platform::Cloud
