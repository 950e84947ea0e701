#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {

// A pool of UI elements copied from one template element, one per data record, under a parent.
// Growing copies the template after the existing elements; shrinking destroys from the end, so the
// first elements survive in place. The template itself is kept inactive.
template <class TComponent, class TData>
    requires std::derived_from<TComponent, Platform::Component>
class CloneableComponentLayoutCoreBase : public Platform::Component {
public:
    using ElementList = std::vector<Platform::Ref<TComponent>>;

    // The elements in data order; nullptr before the first Setup.
    const ElementList* Elements() const { return m_componentList ? &*m_componentList : nullptr; }

    TComponent* source() const { return m_source.Get(); }
    void SetSource(TComponent* source) { m_source = source; }
    Platform::Node* parent() const { return m_parent.Get(); }
    void SetParent(Platform::Node* parent) { m_parent = parent; }

    // A layout added without a parent places its copies under its own node.
    void Awake() override { PickDefaultParent(); }

    void VisitFields(Platform::FieldVisitor& visitor) override {
        visitor.Visit("m_source", Platform::ValueOf(m_source));
        visitor.Visit("m_parent", Platform::ValueOf(m_parent));
    }

protected:
    // Valid only after the first Setup.
    int Count() const {
        if (!m_componentList) throw Platform::NullReferenceException();
        return static_cast<int>(m_componentList->size());
    }

    // Brings the pool to the record count; sets nothing up.
    void SetupCore(const std::vector<TData>& dataList) {
        const size_t n = dataList.size();
        if (!m_componentList) {
            m_componentList.emplace();
            m_componentList->reserve(n);
        }
        TComponent* source = m_source.Get();
        if (!source) throw Platform::NullReferenceException();
        Platform::Node* sourceNode = source->GetNode();
        if (sourceNode->ActiveSelf()) sourceNode->SetActive(false);

        // A layout under a node that was never active has not woken yet.
        PickDefaultParent();

        ElementList& list = *m_componentList;
        while (list.size() > n) {
            Platform::Ref<TComponent> last = list.back();
            list.pop_back();
            Platform::Destroy(Require(last).GetNode());
        }
        while (list.size() < n) {
            TComponent* copy = Platform::Instantiate(source, m_parent.Get());
            copy->GetNode()->SetActive(true);
            list.emplace_back(copy);
        }
    }

    // An element destroyed by other code is an error rather than a silent gap.
    static TComponent& Require(const Platform::Ref<TComponent>& element) {
        TComponent* e = element.Get();
        if (!e) throw Platform::InvalidOperationException("A layout element has been destroyed");
        return *e;
    }

    Platform::Ref<TComponent> m_source;
    Platform::Ref<Platform::Node> m_parent;
    std::optional<ElementList> m_componentList;

private:
    // Only when none was ever set: a parent set and destroyed since is not quietly replaced.
    void PickDefaultParent() {
        if (!m_parent.Raw()) m_parent = GetNode();
    }
};

}  // namespace Sorvel
