# Checks the graph of the project's libraries: run as
#   cmake -DGRAPH=<file> -P check-library-graph.cmake
# <file> sets karvo_graph_targets, and for each target T karvo_graph_links_T (its direct links),
# karvo_graph_includes_T (its include path) and karvo_graph_folder_T (its source folder), and the
# rules:
#   karvo_graph_src              the folder of the sources; include folders below it are checked
#   karvo_graph_widgets_allowed  the only targets that may link Qt Widgets, even indirectly
#   karvo_graph_no_dbus_udev     targets that may not link Qt D-Bus or libudev, even indirectly
#   karvo_graph_no_dbus          targets that may not link Qt D-Bus, even indirectly
#   karvo_graph_core_only        targets that link Qt Core and one another only
# Besides: no target links itself through others, and a target has another's source folder on its
# include path only when it links that target. Every problem is printed; the exit status is 1
# when there is one.
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

set(problems 0)
macro(problem text)
  message("library graph: ${text}")
  math(EXPR problems "${problems} + 1")
endmacro()

# A link item as written, without the marker CMake adds to names linked from another folder.
function(plain_links out)
  set(result)
  foreach(item IN LISTS ARGN)
    string(REGEX REPLACE "::@\\(.*\\)$" "" item "${item}")
    if(item AND NOT item STREQUAL "::@")
      list(APPEND result "${item}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

foreach(target IN LISTS karvo_graph_targets)
  plain_links(links ${karvo_graph_links_${target}})
  set(direct_${target} ${links})
endforeach()

# Everything each target links, directly or through the targets it links.
foreach(target IN LISTS karvo_graph_targets)
  set(reached)
  set(pending ${direct_${target}})
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${item})
    if(item IN_LIST karvo_graph_targets)
      list(APPEND pending ${direct_${item}})
    endif()
  endwhile()
  set(closure_${target} ${reached})
endforeach()

foreach(rule widgets_allowed no_dbus_udev no_dbus core_only)
  foreach(target IN LISTS karvo_graph_${rule})
    if(NOT target IN_LIST karvo_graph_targets)
      problem("the rules name ${target}, which is not a library of the graph")
    endif()
  endforeach()
endforeach()

foreach(target IN LISTS karvo_graph_targets)
  if(target IN_LIST closure_${target})
    list(JOIN direct_${target} ", " shown)
    problem("${target} links itself (a cycle through one of ${shown})")
  endif()
  if("Qt6::Widgets" IN_LIST closure_${target} AND NOT target IN_LIST karvo_graph_widgets_allowed)
    problem("${target} links Qt Widgets")
  endif()
  if(target IN_LIST karvo_graph_no_dbus_udev OR target IN_LIST karvo_graph_no_dbus)
    if("Qt6::DBus" IN_LIST closure_${target})
      problem("${target} links Qt D-Bus")
    endif()
  endif()
  if(target IN_LIST karvo_graph_no_dbus_udev AND "PkgConfig::UDEV" IN_LIST closure_${target})
    problem("${target} links libudev")
  endif()
  if(target IN_LIST karvo_graph_core_only)
    foreach(item IN LISTS closure_${target})
      if(NOT item STREQUAL "Qt6::Core" AND NOT item IN_LIST karvo_graph_core_only)
        problem("${target} links ${item}, not only Qt Core")
      endif()
    endforeach()
  endif()
  # The source folders on its include path: its own, or those of targets it links.
  foreach(folder IN LISTS karvo_graph_includes_${target})
    string(FIND "${folder}" "${karvo_graph_src}/" at)
    if(NOT at EQUAL 0 OR folder STREQUAL karvo_graph_folder_${target})
      continue()
    endif()
    set(linked FALSE)
    foreach(other IN LISTS closure_${target})
      if(other IN_LIST karvo_graph_targets AND folder STREQUAL karvo_graph_folder_${other})
        set(linked TRUE)
      endif()
    endforeach()
    if(NOT linked)
      file(RELATIVE_PATH shown ${karvo_graph_src}/.. ${folder})
      problem("${target} has ${shown} on its include path but links no library of that folder")
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "library graph: ${problems} problem(s)")
endif()
list(LENGTH karvo_graph_targets count)
message("library graph: ${count} targets, no problem")
