#pragma once
#include <string>

namespace MyProject {

// One news item of the remote configuration; member names are the JSON keys.
struct AppNews {
    std::string Id;
    std::string Date;   // first day shown, "yyyy.MM.dd"
    std::string Until;  // shown up to the start of this day, "yyyy.MM.dd"
    std::string Title;
    std::string Description;
    bool IsImportant = false;
    std::string URL;

    // Missing keys keep their defaults; malformed JSON or a wrongly typed member throws.
    static AppNews FromJson(const std::string& json);
    // False when the system browser refused.
    bool OpenUrl() const;
};

}  // namespace MyProject
