#pragma once
#include <string>

namespace MyProject {

// A row with a screen template in the asset bundles.
class IHasTemplatePath {
public:
    virtual ~IHasTemplatePath() = default;
    virtual const std::string& TemplatePath() const = 0;
};

}  // namespace MyProject
