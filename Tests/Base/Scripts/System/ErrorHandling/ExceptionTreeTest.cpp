/*
 * Throws a sample of the project's exceptions from a table of lambdas and checks, for each row,
 * that a catch of Platform::Exception receives it and that what() gives the exact expected text.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManagerException.h"
#include "Base/Scripts/System/SaveData/SaveData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

// Every failure the system raises is one of the engine's exceptions, so one catch sees them all and keeps
// the message the error manager classifies.
TEST(ExceptionTree, EveryProjectExceptionIsAnEngineExceptionWithItsMessage) {
    // A throw fixes the exception's type where it is written, so a row stores a callable that
    // throws and the loop decides when to run it.
    struct Case {
        std::function<void()> raise;
        const char* message;
    };
    // Two rows show text that is built and not just passed on: the cloud exception puts its kind
    // before the detail, so Internal and "x" give "Internal: x", and ErrorHandlingManagerException
    // joins its two strings with a line break.
    const Case cases[] = {
        {[] { throw SaveDataFormatException("\"a\" is not a number"); }, "\"a\" is not a number"},
        {[] { throw LoadPlayersException("LoadPlayersException: no preference"); }, "LoadPlayersException: no preference"},
        {[] { throw UserDataManagerWrapper::InitializeException(); }, "UserDataManagerWrapper.InitializeException"},
        {[] { throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::Internal, "x"); }, "Internal: x"},
        {[] { throw MasterDataException("row"); }, "row"},
        {[] { throw ErrorHandlingManagerException("c", "t"); }, "c\nt"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown for " << c.message;
        } catch (const Platform::Exception& e) {
            // Compares the characters, since what() and the literal are different pointers.
            EXPECT_STREQ(e.what(), c.message);
        } catch (...) {
            ADD_FAILURE() << c.message << " is outside the engine's exceptions";
        }
    }
}

}  // namespace
}  // namespace MyProject
