# How sources group into batches compiled as one translation unit: the plan alone, with no target or
# file touched, so that it can be checked in CMake's script mode.
#
# A batch saves the time spent on the headers that the sources of one folder share. Its members stay the
# same when a source is added: every other batch then keeps its text and is found in the compiler cache,
# and no two sources that were apart meet in one unit for the first time (where the names of their
# anonymous namespaces could clash). So the batches are not counted out in equal parts (a new source
# would move the border of every batch after it): a folder of up to eight sources is one batch; in a
# larger one, sorted by name, a batch ends after each source whose name's MD5 starts with a digit below
# 4 (one source in four on average). A new source therefore joins the batch of its neighbours, or ends
# one at itself and splits it in two; no other batch changes. A batch is named after its first member.

set(VINTARI_BATCH_SIZE 8)

# vintari_plan_batches(<out> <checkout> [ONE_FOLDER <name>] <sources...>): batches of the absolute
# <sources> that lie below <checkout>, grouped by folder (ONE_FOLDER: all of them as one folder called
# <name>). Sets <out> to the batch names and <out>_<batch name> to each batch's members; a source left
# alone (outside the checkout, or the only one of its batch) is in none.
function(vintari_plan_batches out checkout)
    cmake_parse_arguments(ARG "" "ONE_FOLDER" "" ${ARGN})
    set(groups)
    foreach(source ${ARG_UNPARSED_ARGUMENTS})
        cmake_path(IS_PREFIX checkout "${source}" NORMALIZE inside)
        if(NOT inside)
            continue()
        endif()
        if(ARG_ONE_FOLDER)
            set(group ${ARG_ONE_FOLDER})
        else()
            cmake_path(GET source PARENT_PATH folder)
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${checkout}" OUTPUT_VARIABLE group)
            string(MAKE_C_IDENTIFIER "${group}" group)
        endif()
        if(NOT DEFINED members_${group})
            list(APPEND groups ${group})
        endif()
        list(APPEND members_${group} ${source})
    endforeach()
    set(batches)
    foreach(group ${groups})
        list(SORT members_${group})
        list(LENGTH members_${group} count)
        set(batch)
        foreach(source ${members_${group}})
            list(APPEND batch ${source})
            cmake_path(GET source FILENAME name)
            string(MD5 hash "${name}")
            if(count LESS_EQUAL VINTARI_BATCH_SIZE OR NOT hash MATCHES "^[0-3]")
                continue()
            endif()
            _vintari_close_batch()
        endforeach()
        _vintari_close_batch()
    endforeach()
    set(${out} ${batches} PARENT_SCOPE)
endfunction()

# Ends the batch being filled in vintari_plan_batches (a macro: it sets that function's variables).
macro(_vintari_close_batch)
    list(LENGTH batch batch_length)
    if(batch_length GREATER 1)
        list(GET batch 0 first)
        cmake_path(GET first STEM first)
        string(MAKE_C_IDENTIFIER "${group}__${first}" batch_name)
        list(APPEND batches ${batch_name})
        set(${out}_${batch_name} ${batch} PARENT_SCOPE)
    endif()
    set(batch)
endmacro()
