#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Object.h"

namespace Platform {

class Node;
class Template;

// A template or scene file loaded as an asset; instantiate it any number of times.
class TemplateAsset final : public Object {
public:
    TemplateAsset(std::string name, std::shared_ptr<const Template> t);

    const Template& Get() const { return *m_template; }
    const std::shared_ptr<const Template>& Shared() const { return m_template; }
    bool IsScene() const;

private:
    std::shared_ptr<const Template> m_template;
};

// Builds a template asset under parent; see Instantiate(const Template&, ...).
Node* Instantiate(const TemplateAsset& asset, Node* parent = nullptr, bool worldPositionStays = false);
// Builds a scene asset's roots in the active scene.
std::vector<Node*> InstantiateScene(const TemplateAsset& asset);

}  // namespace Platform
