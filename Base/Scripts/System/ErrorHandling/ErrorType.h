#pragma once

namespace MyProject {

// What went wrong, as far as the user is told.
enum class ErrorType {
    DEFAULT = 0,
    NETWORK = 1,
    DELETED_ACCOUNT = 2,
    COMMON_ACCOUNT = 3,
    LOAD_PLAYERS = 4,
    LOAD_ASSET_PACK = 5,
    CHECK_DEPENDENCIES = 6,
    INITIALIZE = 7,
    OUT_OF_SPACE = 8,
};

}  // namespace MyProject
