# One folder, one target.

# Qt's headers, compiled once for all targets that link the same Qt modules.
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS} <algorithm> <array> <functional> <memory> <optional>
                              <ranges> <span> <vector>)
endfunction()

# Makes the library `folder` from everything under src/<folder> but a main.cpp.
function(add_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # AUTOMOC would overlook a header that only the glob has found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${folder}_lib_autogen/timestamp)
    add_library(${folder}_lib STATIC ${sources})
    add_library(volley::${folder} ALIAS ${folder}_lib)
    set_target_properties(${folder}_lib PROPERTIES AUTOMOC ON)
    target_include_directories(${folder}_lib PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${folder}_lib PUBLIC ${arg_LINKS})
    target_precompile_headers(${folder}_lib REUSE_FROM ${arg_PRECOMPILED})
endfunction()
