#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TemplateAsset;
}  // namespace Platform

namespace MyProject {

// A template file in the asset bundles: folders and extension, relative to the bundles' asset root.
class TemplatePath final {
public:
    TemplatePath() = default;
    TemplatePath(std::string templatePath) : m_templatePath(std::move(templatePath)) {}  // NOLINT: converts like the text it holds
    TemplatePath(const char* templatePath) : m_templatePath(templatePath) {}             // NOLINT

    operator const std::string&() const { return m_templatePath; }  // NOLINT
    const std::string& ToString() const { return m_templatePath; }
    bool operator==(const TemplatePath& other) const { return m_templatePath == other.m_templatePath; }

    // Held until the owner is destroyed, which also cancels a load still running.
    Platform::Task<std::shared_ptr<Platform::TemplateAsset>> LoadTemplateAsync(const Platform::Component* owner) const;

private:
    std::string m_templatePath;
};

namespace TemplatePathExtensionMethods {
// Every load starts before any is awaited; results in list order.
Platform::Task<std::vector<std::shared_ptr<Platform::TemplateAsset>>> LoadTemplatesAsync(const std::vector<TemplatePath>& paths,
                                                                                       const Platform::Component* owner);
}  // namespace TemplatePathExtensionMethods

}  // namespace MyProject
