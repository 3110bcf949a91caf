# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Game formulas must give the same floats on every machine, so nothing may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside the standard library once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

option(GAOLWICK_UNITY_BUILD "Compile the sources of each folder together" ON)
option(GAOLWICK_PRECOMPILE_HEADERS "Parse the headers that nearly every file includes once for each target" ON)
set(GAOLWICK_UNITY_SIZE 16 CACHE STRING "The most sources that are compiled together")
if(GAOLWICK_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A file compiled inside another counts as a header, for which g++ warns of every type with internal linkage.
    add_compile_options(-Wno-subobject-linkage)
endif()

# A bad index into a standard container stops the program instead of corrupting it.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(GAOLWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
