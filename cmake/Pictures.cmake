# Pictures rendered at build time from Resources/Pictures/manifest.json by our own host tool:
# into <build>/GeneratedResources (a second built-in resource root) and packed as the asset bundle
# "pictures" with the bundle index, beside the executables.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PICTURE_MAKER_DIR ${CMAKE_SOURCE_DIR}/scripts/picture-maker)
add_library(picture_maker_core STATIC
    ${PICTURE_MAKER_DIR}/Canvas.cpp ${PICTURE_MAKER_DIR}/Glyphs.cpp ${PICTURE_MAKER_DIR}/Picture.cpp
    ${PICTURE_MAKER_DIR}/Maker.cpp ${PICTURE_MAKER_DIR}/Outline.cpp ${PICTURE_MAKER_DIR}/Cut.cpp ${PICTURE_MAKER_DIR}/StbImplementation.cpp)
target_include_directories(picture_maker_core PUBLIC ${PICTURE_MAKER_DIR})
target_link_libraries(picture_maker_core PUBLIC nlohmann_json::nlohmann_json PRIVATE PkgConfig::FREETYPE ZLIB::ZLIB Threads::Threads)
target_compile_options(picture_maker_core PRIVATE ${MYPROJECT_WARNINGS})
# stb is third-party code: its warnings are not ours.
set_source_files_properties(${PICTURE_MAKER_DIR}/StbImplementation.cpp PROPERTIES COMPILE_OPTIONS "-w")

add_executable(picture-maker ${PICTURE_MAKER_DIR}/main.cpp)
target_link_libraries(picture-maker PRIVATE picture_maker_core)
target_compile_options(picture-maker PRIVATE ${MYPROJECT_WARNINGS})

set(PICTURE_MANIFEST ${CMAKE_SOURCE_DIR}/Resources/Pictures/manifest.json)
set(GENERATED_RESOURCES ${CMAKE_BINARY_DIR}/GeneratedResources)
set(PICTURE_BUNDLE_DIR ${CMAKE_BINARY_DIR}/AssetBundles/Linux)
set(PICTURE_BUNDLE ${PICTURE_BUNDLE_DIR}/pictures)
set(PICTURE_BUNDLE_INDEX ${PICTURE_BUNDLE_DIR}/asset_in_asset_bundle_data_list.json)

add_custom_command(OUTPUT ${GENERATED_RESOURCES}/pictures.json
    COMMAND picture-maker ${PICTURE_MANIFEST} ${GENERATED_RESOURCES}
    DEPENDS picture-maker ${PICTURE_MANIFEST} ${CMAKE_SOURCE_DIR}/Resources/StrokeData/strokes.json
    COMMENT "Rendering pictures from Resources/Pictures/manifest.json"
    VERBATIM)
add_custom_command(OUTPUT ${PICTURE_BUNDLE} ${PICTURE_BUNDLE_INDEX} ${CMAKE_BINARY_DIR}/AssetPacks/pictures
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PICTURE_BUNDLE_DIR} ${CMAKE_BINARY_DIR}/AssetPacks
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py pack ${GENERATED_RESOURCES} ${PICTURE_BUNDLE}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py index ${PICTURE_BUNDLE_INDEX} ${PICTURE_BUNDLE} ${MYPROJECT_THEME_WORK_DATA_BUNDLE}
            ${MYPROJECT_HANDWRITING_BUNDLE} ${MYPROJECT_MARKER_DATA_BUNDLE}
    # On-demand asset packs are named like the bundle they carry; the pack is a link to it, so the
    # bundle ships once.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/AssetPacks/pictures
    COMMAND ${CMAKE_COMMAND} -E create_symlink ../AssetBundles/Linux/pictures ${CMAKE_BINARY_DIR}/AssetPacks/pictures
    DEPENDS ${GENERATED_RESOURCES}/pictures.json ${MYPROJECT_THEME_WORK_DATA_BUNDLE} ${MYPROJECT_HANDWRITING_BUNDLE} ${MYPROJECT_MARKER_DATA_BUNDLE}
            ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py
    COMMENT "Packing the pictures bundle and indexing the bundles"
    VERBATIM)
add_custom_target(pictures ALL DEPENDS ${GENERATED_RESOURCES}/pictures.json ${PICTURE_BUNDLE_INDEX})
foreach(t myproject myproject-dev base_tests platform_tests work_tests myproject-autoplay myproject-monkey)
    if(TARGET ${t})
        add_dependencies(${t} pictures)
    endif()
endforeach()

file(GLOB PICTURE_MAKER_TESTS CONFIGURE_DEPENDS ${PICTURE_MAKER_DIR}/tests/*.cpp)
if(PICTURE_MAKER_TESTS)
    add_executable(picture_maker_tests ${PICTURE_MAKER_TESTS})
    target_link_libraries(picture_maker_tests PRIVATE picture_maker_core ZLIB::ZLIB GTest::gtest GTest::gtest_main)
    target_compile_options(picture_maker_tests PRIVATE ${MYPROJECT_WARNINGS})
    target_compile_definitions(picture_maker_tests PRIVATE PICTURE_MANIFEST="${PICTURE_MANIFEST}")
    gtest_discover_tests(picture_maker_tests DISCOVERY_TIMEOUT 60)
endif()
