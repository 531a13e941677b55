find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick Quick3D Multimedia Svg Test)
find_package(Qt6Keychain REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
add_library(tinygltf INTERFACE)
target_link_libraries(tinygltf INTERFACE ${TINYGLTF_LIBRARY})

# Debian's per-module OpenCV packages carry no CMake configuration.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(opencv INTERFACE)
target_include_directories(opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
foreach(module core imgproc features2d calib3d)
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    target_link_libraries(opencv INTERFACE ${OPENCV_${module}_LIBRARY})
endforeach()

find_package(meshoptimizer REQUIRED)
find_package(draco REQUIRED)
