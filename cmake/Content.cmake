# The content that needs no baker: the static data, the layouts and the catalogues.
set(OSTREVAN_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(OSTREVAN_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

file(GLOB tables CONFIGURE_DEPENDS ${OSTREVAN_CONTENT_DIR}/data/*.json)
set(content_files ${OSTREVAN_ASSET_DIR}/data/staticdata.json)
add_custom_command(
    OUTPUT ${content_files}
    COMMAND ${CMAKE_COMMAND} "-DTABLES=${tables}" -DOUTPUT=${content_files} -P ${CMAKE_CURRENT_LIST_DIR}/JoinTables.cmake
    DEPENDS ${tables} ${CMAKE_CURRENT_LIST_DIR}/JoinTables.cmake
    COMMENT "Joining the static data"
    VERBATIM)

file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${OSTREVAN_CONTENT_DIR}/layouts/*.xml)
foreach(layout ${layouts})
    cmake_path(GET layout FILENAME name)
    add_custom_command(
        OUTPUT ${OSTREVAN_ASSET_DIR}/layouts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${layout} ${OSTREVAN_ASSET_DIR}/layouts/${name}
        DEPENDS ${layout}
        COMMENT "Copying layout ${name}")
    list(APPEND content_files ${OSTREVAN_ASSET_DIR}/layouts/${name})
endforeach()

find_program(MSGFMT msgfmt REQUIRED)
file(GLOB catalogues CONFIGURE_DEPENDS ${OSTREVAN_CONTENT_DIR}/locale/*.po)
foreach(catalogue ${catalogues})
    cmake_path(GET catalogue STEM name)
    add_custom_command(
        OUTPUT ${OSTREVAN_ASSET_DIR}/locale/${name}.mo
        COMMAND ${MSGFMT} --endianness=little -o ${OSTREVAN_ASSET_DIR}/locale/${name}.mo ${catalogue}
        DEPENDS ${catalogue}
        COMMENT "Compiling catalogue ${name}")
    list(APPEND content_files ${OSTREVAN_ASSET_DIR}/locale/${name}.mo)
endforeach()


# The test language is made from the template at every build, so it always holds every text.
set(testlang_po ${PROJECT_BINARY_DIR}/locale/testlang.po)
add_custom_command(
    OUTPUT ${OSTREVAN_ASSET_DIR}/locale/testlang.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/locale
    COMMAND ostrevan-catalogue testlang ${OSTREVAN_CONTENT_DIR}/locale/ostrevan.pot ${testlang_po}
    COMMAND ${MSGFMT} --endianness=little -o ${OSTREVAN_ASSET_DIR}/locale/testlang.mo ${testlang_po}
    DEPENDS ${OSTREVAN_CONTENT_DIR}/locale/ostrevan.pot ostrevan-catalogue
    COMMENT "Making the test language"
    VERBATIM)
list(APPEND content_files ${OSTREVAN_ASSET_DIR}/locale/testlang.mo)

# Rewrites content/locale/ostrevan.pot from the code and merges it into the translations; the result is committed.
add_custom_target(catalogue-template
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DTOOL=$<TARGET_FILE:ostrevan-catalogue>
            -DWORK_DIR=${PROJECT_BINARY_DIR}/locale -P ${CMAKE_CURRENT_LIST_DIR}/CatalogueTemplate.cmake
    DEPENDS ostrevan-catalogue
    COMMENT "Extracting the texts into the catalogue template"
    VERBATIM)

add_custom_target(content ALL DEPENDS ${content_files})
