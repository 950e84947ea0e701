#pragma once
#include <cstddef>
#include "Platform/Core/Exceptions.h"

namespace Sorvel::PerIndexList {

// The entry a list form reads for receiver i: a second list shorter than the receiver fails at the
// first missing index, after the earlier receivers changed.
template <class V>
const typename V::value_type& At(const V& list, size_t i) {
    if (i >= list.size()) throw Platform::IndexOutOfRangeException();
    return list[i];
}

}  // namespace Sorvel::PerIndexList
