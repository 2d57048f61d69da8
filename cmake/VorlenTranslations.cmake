# The window's translations: translations/*.ts are compiled by lrelease at build time and
# built into `target` under :/i18n. `update_translations` refreshes the .ts files from every
# tr() and QT_TRANSLATE_NOOP in src/.
set(VORLEN_TS_FILES
    ${PROJECT_SOURCE_DIR}/translations/vorlen_zh_CN.ts
    ${PROJECT_SOURCE_DIR}/translations/vorlen_en.ts)

function(vorlen_add_translations target)
    # A cross build finds the build machine's tools through QT_HOST_PATH.
    find_package(Qt6 QUIET COMPONENTS LinguistTools)
    if(NOT TARGET Qt6::lrelease)
        message(WARNING "Qt Linguist tools (qt6-tools-dev) not found: the window shows its "
                        "source (Chinese) texts only")
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
    qt_add_lupdate(${target} TS_FILES ${VORLEN_TS_FILES} SOURCES ${sources}
        OPTIONS -no-obsolete -locations none)
    qt_add_lrelease(${target} TS_FILES ${VORLEN_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} vorlen_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files})
endfunction()
