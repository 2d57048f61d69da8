# Common flags for every target of the project.
set(VORLEN_SANITIZE "" CACHE STRING "Sanitizers to build with: address;undefined or thread")

function(vorlen_setup_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
    if(VORLEN_SANITIZE)
        string(REPLACE ";" "," san "${VORLEN_SANITIZE}")
        target_compile_options(${target} PRIVATE -fsanitize=${san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=${san})
    endif()
endfunction()
