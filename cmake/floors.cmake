# A floor is a folder of sources with an include path of its own, which holds only a link to that folder. A floor sees
# the headers of the floors that it links and no others, so an include in the wrong direction does not compile.
#
# Floors are object libraries because components register themselves: a static library would drop the files that only
# a template refers to.
function(add_floor name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${folder}/main\\.cpp$")
    add_library(${name} OBJECT ${sources})

    set(include_root ${CMAKE_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})
endfunction()

# A program made of its own SOURCES and the given FLOORS. It finds the asset package beside itself.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;FLOORS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_FLOORS})
    add_dependencies(${name} content)
endfunction()
