# libFuzzer harnesses of the readers of outside data (Tests/Fuzz/README.md). Configured in a build folder
# of their own with clang; the normal build never sees them.
option(MYPROJECT_FUZZ "Build the fuzzing harnesses in Tests/Fuzz (clang only, in a separate build folder)" OFF)
if(NOT MYPROJECT_FUZZ)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MYPROJECT_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
endif()

# Any sanitizer report stops the run, so a finding is never just a line in the log. -O1 and line tables
# only: the libraries compile quickly and reports still name the lines. clang 14 cannot compile the
# function-type check together with coverage in some files ("cannot represent a difference across
# sections"), so that one check is left out.
set(MYPROJECT_FUZZ_FLAGS -O1 -gline-tables-only -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)

# A sanitized library over the given sources, compiled as the layer library `original` is. The normal
# (gcc) build keeps these sources warning-free; clang's other warnings are not checked here.
function(myproject_fuzz_library name original)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    get_target_property(includes ${original} INCLUDE_DIRECTORIES)
    if(includes)
        target_include_directories(${name} PRIVATE ${includes})
    endif()
    target_compile_options(${name} PRIVATE -w ${MYPROJECT_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
endfunction()

# The engine whole (its components register from static initialisers, which templates need), and of the
# base only the readers the harnesses call and what they link to.
get_target_property(platform_sources platform SOURCES)
myproject_fuzz_library(fuzz_platform platform ${platform_sources})
# The engine's own outside libraries; the layers above link the sanitized engine instead of theirs.
get_target_property(platform_libraries platform LINK_LIBRARIES)
target_link_libraries(fuzz_platform PUBLIC ${platform_libraries})
set(fuzz_base_sources
    Base/Scripts/System/SaveData/PlayerSaveData.cpp
    Base/Scripts/System/SaveData/OptionSaveData.cpp
    Base/Scripts/System/SaveData/NeedUpdateSaveData.cpp
    Base/Scripts/System/SaveData/ImportantNewsSaveData.cpp
    Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.cpp
    Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.cpp
    Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.cpp
    Base/Scripts/System/KanjiRuby/KanjiRubyData.cpp
    Base/Scripts/System/TextIds/TextTable.cpp
    Packages/Sorvel.Library/Runtime/TextId/TextId.cpp
    Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/FormatArgument.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/NumberFormatting.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/ShortestDigits.cpp
    Base/Scripts/Audio/Audio/Utils/VoiceTextTable.cpp
    Base/Scripts/System/Data/JsonThemeWorkData.cpp
    Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/JsonSpline.cpp
    Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.cpp
    Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Stage.cpp
    Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleMap.cpp
    Packages/Sorvel.Library/Runtime/Random/EngineRandom.cpp
    Packages/Sorvel.Library/Runtime/Random/SequenceRandom.cpp
    Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.cpp
    Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.cpp
    Base/Scripts/System/Const/AppSettings.cpp
    Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleDataList.cpp
    Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialogMaster.cpp
    Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.cpp
    Base/Scripts/System/SpriteOutline/JsonOffsets.cpp
    Base/Scripts/Master/Framework/JsonTape.cpp)
# The record classes' written halves come from the schemas (cmake/MasterTables.cmake).
foreach(table WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster
              KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster)
    list(APPEND fuzz_base_sources ${MYPROJECT_GENERATED_DIR}/Base/Master/${table}.gen.cpp)
endforeach()
myproject_fuzz_library(fuzz_base myproject_base ${fuzz_base_sources})
add_dependencies(fuzz_base master_tables)
target_include_directories(fuzz_base PUBLIC ${MYPROJECT_GENERATED_DIR})
myproject_link(fuzz_base PUBLIC fuzz_platform)

add_custom_target(fuzz_harnesses)
file(GLOB fuzz_harness_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Tests/Fuzz/*Fuzz.cpp)
foreach(source ${fuzz_harness_sources})
    get_filename_component(harness ${source} NAME_WE)
    add_executable(${harness} ${source})
    target_compile_options(${harness} PRIVATE ${MYPROJECT_WARNINGS} ${MYPROJECT_FUZZ_FLAGS} -fsanitize=fuzzer)
    target_link_options(${harness} PRIVATE ${MYPROJECT_FUZZ_FLAGS} -fsanitize=fuzzer)
    # The base's readers register nothing at start-up: a plain link takes only what a harness calls.
    target_link_libraries(${harness} PRIVATE fuzz_base)
    myproject_link(${harness} PRIVATE fuzz_platform)
    add_dependencies(fuzz_harnesses ${harness})
endforeach()
