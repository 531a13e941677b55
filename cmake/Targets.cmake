include(GoogleTest)

# orbicard_library(<name> [MOC] [PUBLIC <library>...] [PRIVATE <library>...])
# Makes a static library of every source in and below the current folder, bar main.cpp.
function(orbicard_library name)
    cmake_parse_arguments(arg "MOC" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
endfunction()

# orbicard_tests(<name> <library>...)
# Makes test programs of the sources in and below the current folder. Files named *WindowTest.cpp
# need real pixels: they form <name>_window_tests, which runs on a virtual display. The others
# form <name>_tests, which needs no display. Sources not named *Test.cpp go into both. A folder
# below with a CMakeLists.txt of its own is left to it.
function(orbicard_tests name)
    file(GLOB_RECURSE helpers CONFIGURE_DEPENDS *.cpp)
    # A folder below with a CMakeLists.txt of its own makes its own programs.
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${nested})
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER helpers EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(headless ${helpers})
    set(windowed ${helpers})
    list(FILTER helpers EXCLUDE REGEX "Test\\.cpp$")
    list(FILTER windowed INCLUDE REGEX "WindowTest\\.cpp$")
    list(REMOVE_ITEM headless ${helpers} ${windowed} "")

    # Now and then Qt 6.4's GStreamer player deadlocks as a new source starts, when the seek that
    # it makes meets the parser adding its first stream. The test presets therefore run a test that
    # timed out once more, and the time-outs are a few times what a test takes under the sanitizers.
    if(headless)
        add_executable(${name}_tests ${headless} ${helpers})
        target_link_libraries(${name}_tests PRIVATE ${ARGN} test_main)
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                             DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
    endif()
    if(windowed)
        add_executable(${name}_window_tests ${windowed} ${helpers})
        target_link_libraries(${name}_window_tests PRIVATE ${ARGN} test_main)
        add_test(NAME ${name}.window
                 COMMAND ${CMAKE_SOURCE_DIR}/scripts/on-virtual-display
                         $<TARGET_FILE:${name}_window_tests>)
        set_tests_properties(${name}.window PROPERTIES TIMEOUT 300 PROCESSORS 2)
    endif()
endfunction()

# orbicard_benchmark(<name> <library>...)
# Makes the program <name>_bench of the sources in the current folder.
function(orbicard_benchmark name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_bench ${sources})
    target_include_directories(${name}_bench PRIVATE ${CMAKE_SOURCE_DIR}/bench)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(orbicard_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# orbicard_embed(<name> <folder>...)
# Makes a library of every file below the folders, which lie in the current one. A program that
# links it, however indirectly, reads them as ":/<folder>/…".
function(orbicard_embed name)
    list(TRANSFORM ARGN APPEND "/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    add_library(${name}_objects OBJECT)
    target_link_libraries(${name}_objects PRIVATE Qt6::Core)
    qt_add_resources(${name}_objects ${name} PREFIX / FILES ${files})

    # Nothing refers to the files by symbol, so the linker would drop them from a static library.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> Qt6::Core)
    add_dependencies(${name} ${name}_objects)
endfunction()
