#pragma once
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Which picture of a work type a work file image shows.
enum class WorkFileImageType : int {
    NONE = 0,
    FILE = 1,
    FILE_LARGE = 2,
    FOLDER = 3,
    FOLDER_DIALOG_WINDOW = 4,
    FOLDER_DIALOG_FRAME = 5,
    FILE_FRAME = 6,
};
PLATFORM_ENUM_NAMES(WorkFileImageType, NONE, FILE, FILE_LARGE, FOLDER, FOLDER_DIALOG_WINDOW, FOLDER_DIALOG_FRAME, FILE_FRAME)

}  // namespace MyProject
