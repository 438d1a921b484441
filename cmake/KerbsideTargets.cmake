# Compiler settings shared by every layer of Kerbside.

add_library(kerbside_warnings INTERFACE)
target_compile_options(kerbside_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                                   -Werror)
# g++ 12 reports std::string concatenation at -O3 as overlapping copies (its bug 105651); nothing of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(kerbside_warnings INTERFACE -Wno-restrict)
endif()

# A function or datum to a section of its own, so that the shipped program's link can drop what is never used.
add_compile_options("$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections>")

if(KERBSIDE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KERBSIDE_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# A layer is one static library whose sources are listed by folder, and whose headers are included
# from the source root ("engine/scene/Scene.h").
function(kerbside_layer name)
    cmake_parse_arguments(LAYER "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC ${LAYER_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE kerbside_warnings ${LAYER_PRIVATE})
endfunction()
