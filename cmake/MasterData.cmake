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
