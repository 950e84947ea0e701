#pragma once
#include <map>
#include <string>
#include <utility>

namespace MyProject {

// The draws a shared screen's rows name: each family registers its own under the name a row gives as
// its "picker", the way components register their types. One registry per Picker type.
template <class Picker>
class NamedPickers final {
public:
    NamedPickers() = delete;

    // Called from a static initialiser; returns true so it can initialise a constant.
    static bool Register(const std::string& name, Picker picker) {
        All()[name] = std::move(picker);
        return true;
    }
    // nullptr for a name no family registered.
    static const Picker* Find(const std::string& name) {
        auto it = All().find(name);
        return it == All().end() ? nullptr : &it->second;
    }

private:
    // Filled before main and only read afterwards, like the type registry.
    static std::map<std::string, Picker>& All() {
        static std::map<std::string, Picker> pickers;
        return pickers;
    }
};

}  // namespace MyProject
