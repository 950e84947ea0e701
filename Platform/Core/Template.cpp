/*
 * Turns template and scene JSON into checked, read-only Template objects and caches them by path.
 * A load runs from the library's reader through JSON parsing, tree building and validation, and a
 * nested template re-enters the same library while its parent is still being parsed. The list of
 * paths in progress exposes cycles, so it has to match the active loads even when one throws.
 */
#include "Platform/Core/Template.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include "Platform/Core/Serialization/TemplateBuild.h"

namespace Platform {

namespace {

detail::Json ParseText(std::string_view json, const std::string& sourceName) {
    try {
        return detail::Json::parse(json.begin(), json.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const detail::Json::exception& e) {
        // Number overflow (9e999) is the library's out_of_range, not a parse_error.
        throw TemplateError(sourceName + ": malformed JSON: " + e.what());
    }
}

// sourceName is moved only after ParseText has used it for its error text. Validation runs before
// the Template is made, so a file that fails it reaches neither a caller nor a cache.
std::shared_ptr<const Template> ParseChecked(std::string_view json, std::string sourceName, bool scene, TemplateLibrary* library) {
    detail::Json doc = ParseText(json, sourceName);
    auto data = detail::ParseJson(doc, std::move(sourceName), scene, library);
    detail::Validate(*data);
    return std::make_shared<const Template>(std::move(data));
}

}  // namespace

Template::Template(std::unique_ptr<detail::TemplateData> data) : m_data(std::move(data)) {}
// Defined here because the unique_ptr needs the complete TemplateData to delete it, and the header
// only declares that type.
Template::~Template() = default;

std::shared_ptr<const Template> Template::Parse(std::string_view json, std::string sourceName, TemplateLibrary* library) {
    return ParseChecked(json, std::move(sourceName), false, library);
}

std::shared_ptr<const Template> Template::ParseScene(std::string_view json, std::string sourceName, TemplateLibrary* library) {
    return ParseChecked(json, std::move(sourceName), true, library);
}

const std::string& Template::SourceName() const { return m_data->source; }
bool Template::IsScene() const { return m_data->scene; }
int Template::RootCount() const { return static_cast<int>(m_data->roots.size()); }

TemplateLibrary::TemplateLibrary(Reader reader) : m_reader(std::move(reader)) {}

std::shared_ptr<TemplateLibrary> TemplateLibrary::FromFolder(std::string root) {
    // With root "assets", the template "Prefabs/Button" is read from
    // assets/Prefabs/Button.template.json. A file that cannot be opened counts as missing.
    return std::make_shared<TemplateLibrary>([root = std::move(root)](const std::string& path, bool scene) -> std::optional<Source> {
        std::string file = root + "/" + path + std::string(scene ? kSceneExtension : kTemplateExtension);
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return Source{file, text.str()};
    });
}

std::shared_ptr<const Template> TemplateLibrary::Load(const std::string& path, bool scene, bool throwWhenMissing) {
    auto& cache = scene ? m_scenes : m_templates;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<Source> source = m_reader(path, scene);
    if (!source && !throwWhenMissing) return nullptr;
    if (!source) throw TemplateError(std::string(scene ? "scene '" : "template '") + path + "' not found");
    m_loading.push_back(path);
    std::shared_ptr<const Template> t;
    try {
        t = scene ? Template::ParseScene(source->text, source->name, this) : Template::Parse(source->text, source->name, this);
    } catch (...) {
        // A path left behind would make a later nested load of it look like a cycle.
        m_loading.pop_back();
        throw;
    }
    m_loading.pop_back();
    // Reached only on success, so a missing or malformed file is read again at the next request.
    cache[path] = t;
    return t;
}

std::shared_ptr<const Template> TemplateLibrary::GetTemplate(const std::string& path) { return Load(path, false, true); }
std::shared_ptr<const Template> TemplateLibrary::GetScene(const std::string& path) { return Load(path, true, true); }

std::shared_ptr<const Template> TemplateLibrary::LoadNested(const std::string& path, std::string& whyNot) {
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    // If A nests B and B nests A, m_loading holds A, B when A is asked for again, and the message
    // lists A -> B -> A. Paths loaded before the loop's start are left out.
    auto loop = std::find(m_loading.begin(), m_loading.end(), path);
    if (loop != m_loading.end()) {
        whyNot = "cyclic nested template: ";
        for (auto it = loop; it != m_loading.end(); ++it) whyNot += *it + " -> ";
        whyNot += path;
        return nullptr;
    }
    // Null means the reader found nothing; errors inside the nested file pass through as
    // exceptions.
    auto t = Load(path, false, false);
    if (!t) whyNot = "template '" + path + "' not found";
    return t;
}

void TemplateLibrary::Clear() {
    m_templates.clear();
    m_scenes.clear();
}

std::string ToTemplateJson(Node* root) { return detail::ToJson(*detail::DescribeTree(root, false)).dump(2); }

}  // namespace Platform
