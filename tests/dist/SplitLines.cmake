# split_lines(OUT TEXT): the lines of TEXT as a list, for the manual page
# checks. Brackets, which would hold list elements together, become
# parentheses (a boundary of an option all the same), and semicolons commas.
function(split_lines out text)
  string(REGEX REPLACE "[[]" "(" text "${text}")
  string(REGEX REPLACE "[]]" ")" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
