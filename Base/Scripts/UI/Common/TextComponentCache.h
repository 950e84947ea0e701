#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

// The first text (canvas or world text) on a node, or also under it, looked up once and then kept;
// a lookup that found nothing is tried again next time.
class TextComponentCache final {
public:
    Platform::TextBase* Get(const Platform::Node* node, bool inChildren, bool includeInactive = true) {
        if (!m_text && node) {
            if (inChildren) {
                for (auto* c : node->GetComponentsInChildren<Platform::Component>(includeInactive))
                    if (dynamic_cast<Platform::TextBase*>(c)) {
                        m_text = c;
                        break;
                    }
            } else {
                for (auto* c : node->GetComponents<Platform::Component>())
                    if (dynamic_cast<Platform::TextBase*>(c)) {
                        m_text = c;
                        break;
                    }
            }
        }
        return dynamic_cast<Platform::TextBase*>(m_text.Get());
    }

private:
    Platform::Ref<Platform::Component> m_text;
};

}  // namespace MyProject
