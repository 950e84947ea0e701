#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TemplateAsset;
}  // namespace Platform

namespace MyProject {

// Where the trace template of each traceable character or numeral lives, and its loads.
class SplineGroupTemplateUtils final {
public:
    SplineGroupTemplateUtils() = delete;

    // Key (one character, or "0" to "10") -> "<Category>/<name>": 11 numbers, 80 hiragana, the
    // long-vowel mark, 80 katakana and 80 kanji.
    static const std::map<std::string, std::string>& TEMPLATE_FILE_NAMES();
    static constexpr const char* TEMPLATES_FOLDER = "Templates/spline_group/";

    // KeyNotFoundException for a key the table does not hold.
    static std::string GetTemplatePath(const std::string& character);
    static std::string GetTemplatePath(int number) { return GetTemplatePath(std::to_string(number)); }

    // The load is bound to the component; a missing template fails the task.
    static Platform::Task<std::shared_ptr<Platform::TemplateAsset>> LoadHiraganaOrKatakanaTemplateAsync(const Platform::Component* component,
                                                                                                       std::string character);
    // Every load starts before any is awaited; templates in list order.
    static Platform::Task<std::vector<std::shared_ptr<Platform::TemplateAsset>>> LoadHiraganaOrKatakanaTemplatesAsync(
        const Platform::Component* component, std::vector<std::string> characters);
    static Platform::Task<std::shared_ptr<Platform::TemplateAsset>> LoadNumberTemplateAsync(const Platform::Component* component, int number);
};

}  // namespace MyProject
