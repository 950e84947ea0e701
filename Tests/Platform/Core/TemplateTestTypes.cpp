/*
 * Gives the test components their logs and Awake's text, and registers the component types with
 * the platform under their Tpl names. Each log is a function-local static, built on first use and
 * shared by every instance.
 */
#include "TemplateTestTypes.h"

#include "Platform/Core/TypeRegistry.h"

namespace TemplateTest {

std::vector<std::string>& Probe::Log() {
    static std::vector<std::string> log;
    return log;
}

void Probe::Awake() {
    // An unset reference logs "none"; a peer with id "b" and value 3 logs "other=b:3", showing
    // what it held at that moment.
    std::string other = m_other ? m_other->m_id + ":" + std::to_string(m_other->m_value) : "none";
    Log().push_back("Awake " + m_id + " other=" + other);
}

std::vector<std::string>& Normalised::Log() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace TemplateTest

PLATFORM_REGISTER_COMPONENT(TemplateTest::AllFields, TplAllFields);
PLATFORM_REGISTER_COMPONENT(TemplateTest::Greeter, TplGreeter);
PLATFORM_REGISTER_COMPONENT(TemplateTest::Probe, TplProbe);
PLATFORM_REGISTER_COMPONENT(TemplateTest::SubProbe, TplSubProbe);
PLATFORM_REGISTER_COMPONENT(TemplateTest::Normalised, TplNormalised);
PLATFORM_REGISTER_COMPONENT(TemplateTest::SubNormalised, TplSubNormalised);
