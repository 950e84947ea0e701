# Master data built from readable sources.
# The mission table ships gzip-compressed; the build writes it from its readable source.
set(MYPROJECT_MISSION_SOURCE ${CMAKE_SOURCE_DIR}/Resources/MasterSource/work_mission.json)
set(MYPROJECT_MISSION_TABLE ${CMAKE_SOURCE_DIR}/Resources/Master/work_mission.gz)
add_custom_command(
    OUTPUT ${MYPROJECT_MISSION_TABLE}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/build-work-mission.py ${MYPROJECT_MISSION_SOURCE} ${MYPROJECT_MISSION_TABLE}
    DEPENDS ${MYPROJECT_MISSION_SOURCE} ${CMAKE_SOURCE_DIR}/scripts/build-work-mission.py
    COMMENT "Building the mission table"
    VERBATIM)
add_custom_target(master_data ALL DEPENDS ${MYPROJECT_MISSION_TABLE})
add_dependencies(myproject_base master_data)

# The content build step of the other tables: run by hand after editing a table under Resources/Master
# (build-<name>/master_content_build Resources [table ...]); the tests check the files are its output.
add_executable(master_content_build EXCLUDE_FROM_ALL scripts/master-content/MasterContentBuild.cpp)
myproject_link(master_content_build PRIVATE myproject_base sorvel platform)
target_compile_options(master_content_build PRIVATE ${MYPROJECT_WARNINGS})

# The theme works' stage lists ship gzip-compressed in the asset bundle "theme_work_data"; the build writes
# them from their readable source and packs them beside the executables (and links the asset pack of that name to it).
set(MYPROJECT_THEME_WORK_DATA_SOURCE ${CMAKE_SOURCE_DIR}/Resources/MasterSource/theme_work_data.json)
set(MYPROJECT_THEME_WORK_DATA_DIR ${CMAKE_BINARY_DIR}/ThemeWorkData)
set(MYPROJECT_THEME_WORK_DATA_BUNDLE ${CMAKE_BINARY_DIR}/AssetBundles/Linux/theme_work_data)
add_custom_command(
    OUTPUT ${MYPROJECT_THEME_WORK_DATA_BUNDLE} ${CMAKE_BINARY_DIR}/AssetPacks/theme_work_data
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/build-theme-work-data.py ${MYPROJECT_THEME_WORK_DATA_SOURCE} ${MYPROJECT_THEME_WORK_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/AssetBundles/Linux ${CMAKE_BINARY_DIR}/AssetPacks
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py pack ${MYPROJECT_THEME_WORK_DATA_DIR} ${MYPROJECT_THEME_WORK_DATA_BUNDLE}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/AssetPacks/theme_work_data
    COMMAND ${CMAKE_COMMAND} -E create_symlink ../AssetBundles/Linux/theme_work_data ${CMAKE_BINARY_DIR}/AssetPacks/theme_work_data
    DEPENDS ${MYPROJECT_THEME_WORK_DATA_SOURCE} ${CMAKE_SOURCE_DIR}/scripts/build-theme-work-data.py ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py
    COMMENT "Building the theme stage lists"
    VERBATIM)
add_custom_target(theme_work_data ALL DEPENDS ${MYPROJECT_THEME_WORK_DATA_BUNDLE})
add_dependencies(myproject_base theme_work_data)
