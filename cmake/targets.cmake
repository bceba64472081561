# What all of our targets have in common.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

add_library(quib_options INTERFACE)
target_include_directories(quib_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(quib_options INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(quib_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-sign-compare -Wno-range-loop-construct
    -fno-math-errno
    "SHELL:-Xclang -fno-pch-timestamp")
target_link_options(quib_options INTERFACE -fuse-ld=mold)
target_link_libraries(quib_options INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json
                      Threads::Threads)

# Gives a target every source under the folders, and the common options.
function(quib_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC quib_options)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()
