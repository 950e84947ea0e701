#pragma once
#include <string>
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// A table file that cannot be read as its rows: names the table, the row and the field.
struct MasterDataException : Platform::FormatException {
    using Platform::FormatException::FormatException;
};

// A keyed table whose key is not unique: names the table, the key and the rows that share it.
struct MasterDuplicateKeyException : Platform::ArgumentException {
    using Platform::ArgumentException::ArgumentException;
};

// A resource table whose asset is missing.
struct MasterTableMissingException : Platform::NullReferenceException {
    using Platform::NullReferenceException::NullReferenceException;
};

}  // namespace MyProject
