# Checks that each source file of the program includes only headers of its
# own folder or of the folders below it, Qt's headers only where the window
# is built, and the operating system's only in the platform services:
#
#   cmake -DSOURCE_DIR=<repository> [-DRULES_FILE=<file>] -P cmake/CheckLayers.cmake
#
# Prints one line for each include that breaks a rule and for each folder of
# sources that has no row, then fails if there was any. Fails at once when
# the rows form a cycle.
cmake_minimum_required(VERSION 3.25)

# One row per folder of sources: the folder, then the folders it builds on
# directly. A folder may include its own headers and those of every folder
# it reaches through the rows, and no others. "Qt" (Qt's headers) and
# "POSIX" (the operating system's, such as <unistd.h> and <sys/stat.h>) are
# allowed only to the folders whose own row names them. Every folder that
# holds sources has a row, so that a new area is placed in the order before
# it is used. The rows must not form a cycle.
# RULES_FILE, one row a line, replaces them.
set(rules
    "platform         : POSIX"
    "platform/qt      : platform Qt POSIX"
    "persist          : platform"
    "model/base       : persist"
    "model/attributes : model/base"
    "model/titles     : model/attributes"
    "model/axes       : model/titles"
    "model/chart      : model/axes"
    "model/series     : model/chart"
    "model/standard   : model/series"
    "model/extended   : model/standard"
    "model/functions  : model/standard"
    "model/tools      : model/series"
    "model/catalogue  : model/extended model/functions model/tools"
    "render           : model/catalogue"
    "store/export     : render"
    "store            : store/export"
    "cli              : store"
    "cli/tools        : cli"
    "app              : store platform/qt Qt")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Usage: cmake -DSOURCE_DIR=<repository> [-DRULES_FILE=<file>] "
                      "-P CheckLayers.cmake")
endif()
if(RULES_FILE)
  file(STRINGS "${RULES_FILE}" rules)
endif()

set(systemHeaders Qt POSIX)

# Splits the rows into the list of ruled folders and, for each folder F, the
# variable below_F listing the folders it builds on directly.
set(folders "")
foreach(rule IN LISTS rules)
  string(REGEX MATCH "^ *([^ :]+) *:(.*)$" matched "${rule}")
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" below)
  string(REGEX REPLACE " +" ";" below "${below}")
  list(APPEND folders "${folder}")
  set("below_${folder}" "${below}")
endforeach()

# Stores in the global property reach_F everything folder F may include:
# itself, all it reaches through the rows, and the system headers its own row
# names. `path` is the chain of folders
# that led here, so that a folder met again on it closes a cycle.
function(reach folder path)
  get_property(done GLOBAL PROPERTY "reach_${folder}" SET)
  if(done)
    return()
  endif()
  if(folder IN_LIST path)
    list(APPEND path "${folder}")
    list(JOIN path " -> " cycle)
    message(FATAL_ERROR "The layers form a cycle: ${cycle}")
  endif()
  list(APPEND path "${folder}")
  set(reached "${folder}")
  foreach(lower IN LISTS "below_${folder}")
    if(lower IN_LIST systemHeaders)
      list(APPEND reached "${lower}")
      continue()
    endif()
    if(NOT lower IN_LIST folders)
      message(FATAL_ERROR "${folder} builds on ${lower}, which has no row")
    endif()
    reach("${lower}" "${path}")
    get_property(lowerReach GLOBAL PROPERTY "reach_above_${lower}")
    list(APPEND reached ${lowerReach})
  endforeach()
  list(REMOVE_DUPLICATES reached)
  set_property(GLOBAL PROPERTY "reach_${folder}" "${reached}")
  # What a folder above may take from this one: its folders, not its system headers.
  list(REMOVE_ITEM reached ${systemHeaders})
  set_property(GLOBAL PROPERTY "reach_above_${folder}" "${reached}")
endfunction()

foreach(folder IN LISTS folders)
  reach("${folder}" "")
endforeach()

# The deepest ruled folder holding `file` (a path relative to SOURCE_DIR);
# empty when none does.
function(ruling_folder file result)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" bestLength)
    if(file MATCHES "^${folder}/" AND length GREATER bestLength)
      set(best "${folder}")
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

# Whether the header named in `include` (with its quotes or angle brackets)
# is one that the folders in `allowed` may use. Headers in angle brackets are
# the system's and the libraries'; only Qt's and the operating system's are
# ruled.
function(include_allowed include allowed result)
  set(${result} FALSE PARENT_SCOPE)
  if(include MATCHES "^<(.*)>$")
    set(header "${CMAKE_MATCH_1}")
    if(header MATCHES "^Q[A-Za-z0-9_]*(/|$)")
      set(needed Qt)
    elseif(header MATCHES "^(sys/.*|(unistd|fcntl|dirent|langinfo|pthread|sched|poll|termios|spawn)\\.h)$")
      set(needed POSIX)
    else()
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(needed IN_LIST allowed)
      set(${result} TRUE PARENT_SCOPE)
    endif()
    return()
  endif()
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" header "${include}")
  ruling_folder("${header}" folder)
  if(folder AND folder IN_LIST allowed)
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The sources under the top folders of the rows.
set(tops "")
foreach(folder IN LISTS folders)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND tops "${top}")
endforeach()
list(REMOVE_DUPLICATES tops)
set(files "")
foreach(top IN LISTS tops)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h"
       "${SOURCE_DIR}/${top}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(SORT files)

set(broken 0)
set(unruled "")
foreach(file IN LISTS files)
  get_filename_component(directory "${file}" DIRECTORY)
  if(NOT directory IN_LIST folders)
    if(NOT directory IN_LIST unruled)
      list(APPEND unruled "${directory}")
      message(NOTICE "${directory}/ holds sources but has no row")
      math(EXPR broken "${broken} + 1")
    endif()
    continue()
  endif()
  get_property(reachable GLOBAL PROPERTY "reach_${directory}")
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[<\"][^>\"]*[>\"]" include "${line}")
    include_allowed("${include}" "${reachable}" allowed)
    if(NOT allowed)
      message(NOTICE "${file}: includes ${include}, which ${directory}/ may not include")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} break(s) of the layers")
endif()
list(LENGTH files count)
message(STATUS "Layers kept by all ${count} files")
