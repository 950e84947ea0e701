/*
 * Typed, checked reads of what a work row holds. Each parameter read goes through Get, which tests
 * the kind's declaration first and the stored value second, so a core that disagrees with its
 * schema fails with the row's id in the message. Titles and table paths are looked up by key and
 * throw in the same way.
 */
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

template <class T>
const T& WorkRow::Get(std::string_view name, WorkParamSpec::Type type, WorkParamSpec::Type alternative) const {
    const WorkParamSpec* spec = m_kind->FindParam(name);
    // Two types are allowed because String and Choice are both stored as std::string; the other
    // readers pass their one type twice.
    if (!spec || (spec->type != type && spec->type != alternative))
        throw Platform::InvalidOperationException("work row " + m_id + ": kind " + m_kind->name + " declares no such parameter \"" +
                                                  std::string(name) + "\" of the type read");
    auto it = m_params.find(name);
    // Testing the held type before std::get lets the error name the row and the parameter, where
    // std::get alone would throw a bare bad_variant_access.
    if (it == m_params.end() || !std::holds_alternative<T>(it->second))
        throw Platform::InvalidOperationException("work row " + m_id + ": parameter \"" + std::string(name) + "\" has no value");
    return std::get<T>(it->second);
}

int WorkRow::Int(std::string_view name) const { return Get<int>(name, WorkParamSpec::Type::Int, WorkParamSpec::Type::Int); }
float WorkRow::Float(std::string_view name) const { return Get<float>(name, WorkParamSpec::Type::Float, WorkParamSpec::Type::Float); }
bool WorkRow::Bool(std::string_view name) const { return Get<bool>(name, WorkParamSpec::Type::Bool, WorkParamSpec::Type::Bool); }
const std::string& WorkRow::String(std::string_view name) const {
    return Get<std::string>(name, WorkParamSpec::Type::String, WorkParamSpec::Type::Choice);
}
// The reference points into this row, so it must not be kept longer than the row.
const std::vector<int>& WorkRow::Ints(std::string_view name) const {
    return Get<std::vector<int>>(name, WorkParamSpec::Type::Ints, WorkParamSpec::Type::Ints);
}
const std::vector<std::string>& WorkRow::Strings(std::string_view name) const {
    return Get<std::vector<std::string>>(name, WorkParamSpec::Type::Strings, WorkParamSpec::Type::Strings);
}

const WorkRowTitle& WorkRow::Title(std::string_view variant) const {
    auto it = m_titles.find(variant);
    if (it == m_titles.end())
        throw Platform::InvalidOperationException("work row " + m_id + " gives no title" + (variant.empty() ? "" : " for case " + std::string(variant)));
    return it->second;
}

const std::string& WorkRow::TablePath(std::string_view name) const {
    auto it = m_tables.find(name);
    if (it == m_tables.end()) throw Platform::InvalidOperationException("work row " + m_id + " names no table \"" + std::string(name) + "\"");
    return it->second;
}

// Reached when a name already held as one table class is asked for as another, since Held keeps
// one object per name.
void WorkRowTables::ThrowWrongType(std::string_view name) const {
    throw Platform::InvalidOperationException("work row " + m_row->Id() + ": table " + std::string(name) + " was read before as another table class");
}

}  // namespace MyProject
