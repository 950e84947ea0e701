/*
 * Builds picture paths by joining a folder and file prefix with the lower-case name of the work
 * type. The three path functions share Lower, so a type outside its switch throws from each of
 * them.
 */
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"

namespace MyProject::WorkPicturePaths {
namespace {

const char* Lower(WorkType workType) {
    switch (workType) {
        case WorkType::MOJI: return "moji";
        case WorkType::KAZU: return "kazu";
        case WorkType::CHIE: return "chie";
    }
    throw ArgumentOutOfRange("workType", static_cast<int>(workType));
}

}  // namespace

std::string GetWorkFilePath(WorkType workType, WorkFileImageType kind) {
    // Resolved before the kind, so when both values are bad the exception names the work type.
    const std::string type = Lower(workType);
    switch (kind) {
        case WorkFileImageType::FILE: return "work_file/work-" + type;
        case WorkFileImageType::FILE_LARGE: return "work_file_large/work-" + type;
        case WorkFileImageType::FOLDER: return "work_folder/work-folder-" + type;
        // The window and the frame differ by folder and by final digit: KAZU gives
        // "work_folder_dialog_window/work-bg-kazu1" here and
        // "work_folder_dialog_frame/work-bg-kazu2" below.
        case WorkFileImageType::FOLDER_DIALOG_WINDOW: return "work_folder_dialog_window/work-bg-" + type + "1";
        case WorkFileImageType::FOLDER_DIALOG_FRAME: return "work_folder_dialog_frame/work-bg-" + type + "2";
        case WorkFileImageType::FILE_FRAME: return "work_file/frame-" + type;
        case WorkFileImageType::NONE: break;
    }
    throw ArgumentOutOfRange("workFileImageType", static_cast<int>(kind));
}

std::string GetNewBadgePath(WorkType workType) { return std::string("dekitate/dekitate-") + Lower(workType); }
std::string GetUpdateBadgePath(WorkType workType) { return std::string("kawattayo/kawattayo-") + Lower(workType); }

}  // namespace MyProject::WorkPicturePaths
