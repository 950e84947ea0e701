# The dot-to-dot pictures' marker files ship as the asset bundle "marker_data", packed from the committed
# gzip files under Resources/Bundles/marker_data (written by scripts/thinking-works/dots-works.py) and
# linked as the asset pack of that name.
set(MYPROJECT_MARKER_DATA_SOURCE ${CMAKE_SOURCE_DIR}/Resources/Bundles/marker_data/TextAsset)
set(MYPROJECT_MARKER_DATA_BUNDLE ${CMAKE_BINARY_DIR}/AssetBundles/Linux/marker_data)
file(GLOB MYPROJECT_MARKER_DATA_FILES CONFIGURE_DEPENDS ${MYPROJECT_MARKER_DATA_SOURCE}/marker_data/*.json)
add_custom_command(
    OUTPUT ${MYPROJECT_MARKER_DATA_BUNDLE} ${CMAKE_BINARY_DIR}/AssetPacks/marker_data
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/AssetBundles/Linux ${CMAKE_BINARY_DIR}/AssetPacks
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py pack ${MYPROJECT_MARKER_DATA_SOURCE} ${MYPROJECT_MARKER_DATA_BUNDLE}
            --prefix Assets/@Project/Base/AssetInAssetBundle/TextAsset
    COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/AssetPacks/marker_data
    COMMAND ${CMAKE_COMMAND} -E create_symlink ../AssetBundles/Linux/marker_data ${CMAKE_BINARY_DIR}/AssetPacks/marker_data
    DEPENDS ${MYPROJECT_MARKER_DATA_FILES} ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py
    COMMENT "Packing the dot-to-dot marker files"
    VERBATIM)
add_custom_target(marker_data_bundle ALL DEPENDS ${MYPROJECT_MARKER_DATA_BUNDLE})
add_dependencies(myproject_base marker_data_bundle)
