# The build without the debug tools, made in every build with them at the cost of a few sources: the
# sources that read the tools' flags are built again without them, and the family's app and a test
# program of their own link those with the rest of the engine, the utility library and the base as they are. The flags are
# read by these sources alone; the header's mark makes a reader left off the list fail this link
# instead of mixing the two ways of the tools' inline functions in one program.
if(NOT MYPROJECT_DEBUG_TOOLS)
    # The normal programs are that build already.
    return()
endif()

set(debug_tool_sources
    Packages/Sorvel.Library/Runtime/Components/DebugBuildMark.cpp
    Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.cpp
    Packages/Sorvel.UIDebugText/Runtime/DebugText.cpp
    Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.cpp
    Base/Scenes/AchievementScene/Scripts/UI/AchievementCell.cpp
    Base/Scenes/AchievementScene/Scripts/UI/AchievementEmptyPanel.cpp
    Base/Scripts/DebugMenu/DebugMenu.cpp
    Base/Scripts/DebugMenu/DebugMenuLoader.cpp
    Base/Scripts/DebugMenu/DebugMenuOpener.cpp
    Base/Scripts/DebugMenu/Toast/DebugToast.cpp
    Base/Scripts/DebugMenu/Toast/Internal/DebugToastComponent.cpp)
# The tools' own tests, and those of a screen that holds a panel: those of what a call does skip there,
# those of the calls doing nothing run.
set(debug_tool_tests
    Tests/Packages/Sorvel.UIDebugPanel/DebugPanelTest.cpp
    Tests/Packages/Sorvel.UIDebugText/DebugTextTest.cpp
    Tests/Base/Scripts/Achievement/AchievementDebugUtilsTest.cpp
    Tests/Base/Scripts/DebugMenu/DebugMenuTest.cpp
    Tests/Base/Scripts/DebugMenu/Toast/DebugToastTest.cpp
    Tests/Base/Scenes/AchievementScene/AchievementSceneTest.cpp)

set(debug_tools_off_dir ${CMAKE_BINARY_DIR}/generated-without-debug-tools)
function(myproject_write_debug_build_off)
    set(MYPROJECT_DEBUG_TOOLS OFF)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/DebugBuild.h.in ${debug_tools_off_dir}/Config/DebugBuild.h)
endfunction()
myproject_write_debug_build_off()

# Built as the base is, but finding the header without the flags first.
function(myproject_debug_tools_off_flags target)
    target_include_directories(${target} BEFORE PRIVATE ${debug_tools_off_dir})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:myproject_base,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:myproject_base,COMPILE_DEFINITIONS>)
    add_dependencies(${target} master_tables)
endfunction()

list(TRANSFORM debug_tool_sources PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE debug_tools_off_sources)
add_library(debug_tools_off OBJECT ${debug_tools_off_sources})
myproject_debug_tools_off_flags(debug_tools_off)
target_compile_options(debug_tools_off PRIVATE ${MYPROJECT_WARNINGS})

# The layers' objects but the readers' own.
set(readers)
foreach(source ${debug_tool_sources})
    string(REPLACE "." "\\." source "${source}")
    list(APPEND readers "/${source}\\.o$")
endforeach()
list(JOIN readers "|" readers)

# Links a program of the layers' objects, the readers' own built without the tools, and the outside
# libraries the two layers with readers link.
function(myproject_link_without_debug_tools target)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:debug_tools_off>
                   $<FILTER:$<TARGET_OBJECTS:sorvel>,EXCLUDE,${readers}>
                   $<FILTER:$<TARGET_OBJECTS:myproject_base>,EXCLUDE,${readers}>)
    myproject_debug_tools_off_flags(${target})
    myproject_link(${target} PRIVATE ${ARGN} platform)
    foreach(layer sorvel myproject_base)
        get_target_property(libraries ${layer} LINK_LIBRARIES)
        foreach(library ${libraries})
            if(TARGET ${library})
                get_target_property(type ${library} TYPE)
                if(type STREQUAL "OBJECT_LIBRARY")
                    continue()
                endif()
            endif()
            target_link_libraries(${target} PRIVATE ${library})
        endforeach()
    endforeach()
endfunction()

# The app a family runs (`make run`): no debug menu, no F12. App/Main.cpp reads the flags too.
add_executable(myproject ${CMAKE_SOURCE_DIR}/App/Main.cpp)
myproject_link_without_debug_tools(myproject myproject_comprehension myproject_work)
target_compile_options(myproject PRIVATE ${MYPROJECT_WARNINGS})
add_dependencies(myproject resource_links)

list(TRANSFORM debug_tool_tests PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE debug_tools_off_tests)
add_executable(debug_tools_off_tests ${debug_tools_off_tests} ${CMAKE_SOURCE_DIR}/Tests/Support/TestMain.cpp
               ${CMAKE_SOURCE_DIR}/Tests/Support/ResourceRootsGuard.cpp ${CMAKE_SOURCE_DIR}/Tests/Support/TestRandomSeed.cpp)
myproject_link_without_debug_tools(debug_tools_off_tests)
target_include_directories(debug_tools_off_tests PRIVATE ${CMAKE_SOURCE_DIR}/Tests)
target_link_libraries(debug_tools_off_tests PRIVATE GTest::gtest GTest::gmock)
target_compile_options(debug_tools_off_tests PRIVATE ${MYPROJECT_WARNINGS} ${MYPROJECT_TEST_CODE_FLAGS})
add_dependencies(debug_tools_off_tests resource_links)
gtest_discover_tests(debug_tools_off_tests TEST_PREFIX "WithoutDebugTools." DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
                     PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen" ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
# The family's app and the developer's, as programs (Tests/App/debug_tools_apps.py).
if(Python3_Interpreter_FOUND)
    add_test(NAME DebugToolsOnlyInTheDevelopersApp
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/Tests/App/debug_tools_apps.py $<TARGET_FILE:myproject> $<TARGET_FILE:myproject-dev> ${CMAKE_SOURCE_DIR})
    set_tests_properties(DebugToolsOnlyInTheDevelopersApp PROPERTIES TIMEOUT 300)
endif()
