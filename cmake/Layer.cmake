# One object library per layer, built from every source under its folder. A program takes the objects
# as they are: nothing is archived, so a changed source costs its own compile and the links, and every
# component's static registration is kept without whole-archive links.
function(myproject_layer name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        # A layer that has no sources yet still links.
        set(sources ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${name} OBJECT ${sources})
    target_compile_options(${name} PRIVATE ${MYPROJECT_WARNINGS})
endfunction()

# One test program per tested layer; each test case is registered with CTest.
function(myproject_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    # Our own main gives each test process a data folder of its own.
    add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/Tests/Support/TestMain.cpp)
    # Programs with the resource loader put its folders back after every test.
    if(platform IN_LIST ARGN)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/Tests/Support/ResourceRootsGuard.cpp)
    endif()
    # Programs with the random draws start them from each test's own seed.
    if(sorvel IN_LIST ARGN)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/Tests/Support/TestRandomSeed.cpp)
    endif()
    myproject_link(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/Tests)
    target_compile_options(${name} PRIVATE ${MYPROJECT_WARNINGS} ${MYPROJECT_TEST_CODE_FLAGS})
    # Two variables: a ;-list would be split into separate property arguments. The tests are listed when
    # ctest starts on a newer program, not after each link: a rebuild waits for the link alone.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
                         ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# Links our layers. A program names every layer it stands on (objects of a layer reach only the targets
# that name it); a static library (the fuzzing build's) is linked whole, as its components register
# their types from static initialisers.
function(myproject_link target scope)
    set(libs)
    foreach(lib ${ARGN})
        get_target_property(type ${lib} TYPE)
        if(type STREQUAL "OBJECT_LIBRARY")
            list(APPEND libs ${lib})
        else()
            list(APPEND libs "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        endif()
    endforeach()
    target_link_libraries(${target} ${scope} ${libs})
endfunction()
