#pragma once
#include <memory>
#include <string>

namespace MyProject {

class IUser;

// Makes the storage-side account for a signed-in id.
class IUserDataProvider {
public:
    virtual ~IUserDataProvider() = default;
    // A new account object with nothing loaded yet.
    virtual std::shared_ptr<IUser> InitializeUser(const std::string& userId) = 0;
};

}  // namespace MyProject
