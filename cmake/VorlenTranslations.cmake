# The window's translations: translations/*.ts are compiled by lrelease at build time and
# built into `target` under :/i18n. `update_translations` (native builds) refreshes the .ts
# files from every tr() and QT_TRANSLATE_NOOP in src/.
set(VORLEN_TS_FILES
    ${PROJECT_SOURCE_DIR}/translations/vorlen_zh_CN.ts
    ${PROJECT_SOURCE_DIR}/translations/vorlen_en.ts)

function(vorlen_add_translations target)
    find_package(Qt6 QUIET COMPONENTS LinguistTools)
    if(TARGET Qt6::lrelease)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
        qt_add_lupdate(${target} TS_FILES ${VORLEN_TS_FILES} SOURCES ${sources}
            OPTIONS -no-obsolete -locations none)
        qt_add_lrelease(${target} TS_FILES ${VORLEN_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files)
    else()
        # A cross build's Qt kit has no Linguist tools; the build machine's lrelease makes
        # the same files.
        find_program(VORLEN_HOST_LRELEASE NAMES lrelease lrelease-qt6
            HINTS ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH)
        if(NOT VORLEN_HOST_LRELEASE)
            message(WARNING "lrelease not found: the window shows its source (Chinese) texts only")
            return()
        endif()
        set(qm_files "")
        foreach(ts ${VORLEN_TS_FILES})
            get_filename_component(name ${ts} NAME_WE)
            set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
            add_custom_command(OUTPUT ${qm}
                COMMAND ${VORLEN_HOST_LRELEASE} -silent ${ts} -qm ${qm}
                DEPENDS ${ts} VERBATIM)
            list(APPEND qm_files ${qm})
        endforeach()
    endif()
    qt_add_resources(${target} vorlen_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files})
endfunction()
