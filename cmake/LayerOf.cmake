# The layer a path lies in, shared by the build's layer targets and the layer check (which runs
# as a script): the longest of the layer folders given after `out` that holds `path`, or "".
function(ragbox_layer_of path out)
  set(best "")
  foreach(unit ${ARGN})
    string(LENGTH "${unit}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    string(LENGTH "${best}" best_length)
    if(head STREQUAL "${unit}/" AND length GREATER best_length)
      set(best ${unit})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()
