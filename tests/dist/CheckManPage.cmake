# cmake -DMAN_PAGE=FILE -DPROGRAM=PROGRAM -P CheckManPage.cmake
# The manual page shows without warnings on an 80-column terminal, and its
# OPTIONS and COMMANDS name exactly the options and commands that
# `PROGRAM --help` lists, so that neither can change without the other.
#
# From the usage, an option is a word starting with - or -- in the left
# column of a line (up to the first run of two spaces) that starts with a
# dash or with the program's name; a command is the word after the program's
# name on such a line, or the first word of a line under a "Commands:"
# heading. From the page, they are the tags (.TP) of its OPTIONS and COMMANDS
# sections.
set(ENV{MANWIDTH} 80)
execute_process(COMMAND man --warnings -l ${MAN_PAGE} RESULT_VARIABLE status
                OUTPUT_VARIABLE ignored ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l ${MAN_PAGE} (exit status ${status}):\n${warnings}")
endif()

set(option_regex "[ ,[|(]--?[A-Za-z0-9][A-Za-z0-9-]*")

# Appends to `out` the options named in `text`.
function(append_options out text)
  string(REGEX MATCHALL "${option_regex}" found " ${text}")
  list(TRANSFORM found REPLACE "^[ ,(|]" "")
  set(${out} ${${out}} ${found} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/SplitLines.cmake)

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(name ${PROGRAM} NAME)
split_lines(usage_lines "${usage}")
set(usage_options)
set(usage_commands)
set(under_commands OFF)
foreach(line IN LISTS usage_lines)
  string(STRIP "${line}" stripped)
  string(REGEX REPLACE "  .*" "" column "${stripped}")
  if(stripped MATCHES "^[A-Za-z ]*[Cc]ommands:$")
    set(under_commands ON)
  elseif(stripped STREQUAL "")
    set(under_commands OFF)
  elseif(under_commands AND column MATCHES "^([a-z][a-z0-9-]*)")
    list(APPEND usage_commands ${CMAKE_MATCH_1})
  elseif(column MATCHES "^-")
    append_options(usage_options "${column}")
  elseif(column MATCHES "^${name} ")
    if(column MATCHES "^${name} ([a-z][a-z0-9-]*)")
      list(APPEND usage_commands ${CMAKE_MATCH_1})
    endif()
    append_options(usage_options "${column}")
  endif()
endforeach()
if(NOT usage_options)
  message(FATAL_ERROR "no option found in the usage of ${name}:\n${usage}")
endif()

# The tags of the page's sections, without the roff escapes and quotes.
file(READ ${MAN_PAGE} page)
split_lines(page_lines "${page}")
set(page_options)
set(page_commands)
set(section "")
set(after_tp OFF)
foreach(line IN LISTS page_lines)
  if(line MATCHES "^\\.SH +\"?([A-Z ]+)")
    set(section "${CMAKE_MATCH_1}")
  elseif(line STREQUAL ".TP")
    set(after_tp ON)
    continue()
  elseif(after_tp)
    string(REGEX REPLACE "^\\.[A-Z]+ *" "" tag "${line}")
    string(REGEX REPLACE "\\\\f[BIRP]" "" tag "${tag}")
    string(REPLACE "\\-" "-" tag "${tag}")
    string(REPLACE "\"" "" tag "${tag}")
    if(section STREQUAL "OPTIONS")
      append_options(page_options "${tag}")
    elseif(section STREQUAL "COMMANDS" AND tag MATCHES "^([a-z][a-z0-9-]*)")
      list(APPEND page_commands ${CMAKE_MATCH_1})
    endif()
  endif()
  set(after_tp OFF)
endforeach()

# Reports the entries of one list that the other lacks.
function(compare kind usage_list page_list)
  list(REMOVE_DUPLICATES usage_list)
  list(REMOVE_DUPLICATES page_list)
  set(only_usage ${usage_list})
  set(only_page ${page_list})
  if(page_list)
    list(REMOVE_ITEM only_usage ${page_list})
  endif()
  if(usage_list)
    list(REMOVE_ITEM only_page ${usage_list})
  endif()
  if(only_usage)
    string(APPEND problems "  ${MAN_PAGE} lacks the ${kind} ${only_usage} of ${name} --help\n")
  endif()
  if(only_page)
    string(APPEND problems "  ${name} --help lacks the ${kind} ${only_page} of ${MAN_PAGE}\n")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(problems "")
compare(options "${usage_options}" "${page_options}")
compare(commands "${usage_commands}" "${page_commands}")
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
