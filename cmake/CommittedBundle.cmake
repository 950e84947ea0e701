# An asset bundle packed from committed files under Resources/Bundles/NAME and linked as the asset pack of
# that name; the app's base layer waits for it. BUNDLE_VAR receives the bundle's path, for the bundle index.
#   myproject_committed_bundle(NAME BUNDLE_VAR "what the packing step says")
function(myproject_committed_bundle name bundle_var comment)
    set(source ${CMAKE_SOURCE_DIR}/Resources/Bundles/${name}/TextAsset)
    set(bundle ${CMAKE_BINARY_DIR}/AssetBundles/Linux/${name})
    file(GLOB files CONFIGURE_DEPENDS ${source}/${name}/*.json)
    add_custom_command(
        OUTPUT ${bundle} ${CMAKE_BINARY_DIR}/AssetPacks/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/AssetBundles/Linux ${CMAKE_BINARY_DIR}/AssetPacks
        COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py pack ${source} ${bundle}
                --prefix Assets/@Project/Base/AssetInAssetBundle/TextAsset
        COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/AssetPacks/${name}
        COMMAND ${CMAKE_COMMAND} -E create_symlink ../AssetBundles/Linux/${name} ${CMAKE_BINARY_DIR}/AssetPacks/${name}
        DEPENDS ${files} ${CMAKE_SOURCE_DIR}/scripts/make-bundle.py
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${name}_bundle ALL DEPENDS ${bundle})
    add_dependencies(myproject_base ${name}_bundle)
    set(${bundle_var} ${bundle} PARENT_SCOPE)
endfunction()
