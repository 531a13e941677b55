set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Records are built with designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)

set(ORBICARD_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(ORBICARD_SANITIZERS)
    add_compile_options(-fsanitize=${ORBICARD_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORBICARD_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths made relative, every checkout on a machine shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
