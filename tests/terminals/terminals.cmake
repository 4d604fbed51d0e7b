# Tests whose caller is a real terminal program (picocom over a socat
# pseudo-terminal pair, telnet through the telnet door server, a tmux window
# as a board's stdio door), shell scripts driving tmux, and the board
# wrappers' set-up; skipped (77) when one of the programs is missing.
foreach(script picocom_call picocom_hangup telnet_door board_door board_wrappers)
  add_test(NAME terminals.${script}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script}_test.sh $<TARGET_FILE:spelstak> ${CMAKE_SOURCE_DIR}
                   $<TARGET_FILE:spelstak-drop>)
  set_tests_properties(terminals.${script} PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
endforeach()
# The telnet server's callers wait on real seconds (see "timing" in the top CMakeLists.txt).
set_tests_properties(terminals.telnet_door terminals.picocom_hangup PROPERTIES LABELS timing)
