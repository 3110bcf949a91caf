# A floor is a folder of sources with an include path of its own, which holds only a link to that folder. A floor sees
# the headers of the floors that it links and no others, so an include in the wrong direction does not compile.
#
# Floors are object libraries because components register themselves: a static library would drop the files that only
# a template refers to.
function(add_floor name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${folder}/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    compile_by_folder(${name} ${sources})
    precompile_common_headers(${name})

    set(include_root ${CMAKE_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})
endfunction()

# A program made of its own SOURCES and the given FLOORS. It finds the asset package beside itself.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;FLOORS")
    add_executable(${name} ${arg_SOURCES})
    compile_by_folder(${name} ${arg_SOURCES})
    precompile_common_headers(${name})
    target_link_libraries(${name} PRIVATE ${arg_FLOORS})
    add_dependencies(${name} content)
endfunction()

# Sources are compiled together, in pieces of at most GAOLWICK_UNITY_SIZE, because most of a file's compile goes on the
# headers that its neighbours include too, and on the inline functions that each object would make again. A folder that
# holds at most GAOLWICK_UNITY_SIZE sources with all its subfolders is joined whole, with the highest such folder above
# it; the files of a bigger folder are joined by themselves, with those of its small subfolders of a single source. So
# names in a file's anonymous namespace must not clash with those of the other files that it is joined with. A file
# added to a folder moves only the pieces of that folder's group. The joined files name their sources by relative
# paths, so that the compiler cache serves them to every checkout. A source with definitions of its own is compiled
# alone.
function(compile_by_folder target)
    if(NOT GAOLWICK_UNITY_BUILD)
        return()
    endif()
    set(sources "")
    foreach(source IN LISTS ARGN)
        get_filename_component(source ${source} ABSOLUTE)
        get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
        if(NOT definitions)
            list(APPEND sources ${source})
        endif()
    endforeach()
    list(SORT sources)
    # How many of the sources lie in each folder with its subfolders.
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        while(NOT folder STREQUAL CMAKE_SOURCE_DIR AND folder MATCHES "/.")
            string(MAKE_C_IDENTIFIER "${folder}" id)
            if(NOT DEFINED under_${id})
                set(under_${id} 0)
            endif()
            math(EXPR under_${id} "${under_${id}} + 1")
            get_filename_component(folder ${folder} DIRECTORY)
        endwhile()
    endforeach()
    set(groups "")
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        set(group ${folder})
        while(NOT folder STREQUAL CMAKE_SOURCE_DIR AND folder MATCHES "/.")
            string(MAKE_C_IDENTIFIER "${folder}" id)
            if(under_${id} LESS_EQUAL GAOLWICK_UNITY_SIZE)
                set(group ${folder})
            endif()
            get_filename_component(folder ${folder} DIRECTORY)
        endwhile()
        string(MAKE_C_IDENTIFIER "${group}" id)
        list(APPEND groups ${group})
        list(APPEND members_${id} ${source})
    endforeach()
    list(REMOVE_DUPLICATES groups)
    # A small folder of one source joins the files of the folder above it.
    foreach(group IN LISTS groups)
        string(MAKE_C_IDENTIFIER "${group}" id)
        list(LENGTH members_${id} count)
        get_filename_component(parent ${group} DIRECTORY)
        if(count EQUAL 1 AND under_${id} LESS_EQUAL GAOLWICK_UNITY_SIZE AND NOT parent STREQUAL CMAKE_SOURCE_DIR)
            string(MAKE_C_IDENTIFIER "${parent}" parent_id)
            list(APPEND members_${parent_id} ${members_${id}})
            list(SORT members_${parent_id})
            set(members_${id} "")
            list(APPEND groups ${parent})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES groups)
    set(unity_folder ${CMAKE_CURRENT_BINARY_DIR}/joined/${target})
    foreach(group IN LISTS groups)
        string(MAKE_C_IDENTIFIER "${group}" id)
        set(members ${members_${id}})
        list(LENGTH members count)
        if(count LESS 2)
            continue()
        endif()
        math(EXPR pieces "(${count} + ${GAOLWICK_UNITY_SIZE} - 1) / ${GAOLWICK_UNITY_SIZE}")
        math(EXPR per_piece "(${count} + ${pieces} - 1) / ${pieces}")
        file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${group})
        string(MAKE_C_IDENTIFIER "${name}" name)
        math(EXPR last "${pieces} - 1")
        foreach(piece RANGE ${last})
            set(piece_text_${piece} "")
        endforeach()
        set(index 0)
        foreach(source IN LISTS members)
            math(EXPR piece "${index} / ${per_piece}")
            math(EXPR index "${index} + 1")
            file(RELATIVE_PATH relative ${unity_folder} ${source})
            string(APPEND piece_text_${piece} "#include \"${relative}\"\n")
        endforeach()
        foreach(piece RANGE ${last})
            set(joined ${unity_folder}/${name}_${piece}.cpp)
            file(CONFIGURE OUTPUT ${joined} CONTENT "${piece_text_${piece}}" @ONLY)
            target_sources(${target} PRIVATE ${joined})
        endforeach()
        set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
    endforeach()
endfunction()

# The standard library and the engine's core, scene and UI headers take seconds to parse and nearly every file includes
# them, so each target parses them once. They are named by their include paths, not by where they lie, so that the
# compiler cache serves the result to every checkout (with the sloppiness that scripts/build sets). A file that compiles
# here may still lack an include of its own: a build with GAOLWICK_PRECOMPILE_HEADERS off finds it.
set(GAOLWICK_COMMON_HEADERS
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <unordered_map>
    <utility> <variant> <vector>
    <engine/core/math.h> <engine/core/fields.h> <engine/core/json.h> <engine/scene/component.h> <engine/ui/ui.h>)

# A target of a few objects would spend more on making the precompiled headers than it saves.
function(precompile_common_headers target)
    if(NOT GAOLWICK_PRECOMPILE_HEADERS)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(objects 0)
    foreach(source IN LISTS sources)
        get_source_file_property(joined ${source} HEADER_FILE_ONLY)
        if(source MATCHES "\\.cpp$" AND NOT joined)
            math(EXPR objects "${objects} + 1")
        endif()
    endforeach()
    if(objects GREATER 3)
        target_precompile_headers(${target} PRIVATE ${GAOLWICK_COMMON_HEADERS} ${ARGN})
    endif()
endfunction()
