# Run by cmake --install (and so by cpack) after the examples are in place:
# writes this install's paths into the wrappers' library (where the door and
# the bridge are, which settings file is the sysop's) and into the telnet
# door server's service unit (where its wrapper is), then installs both.
# GNUInstallDirs gives the full paths from the prefix given now, with its
# rules for /usr (settings in /etc) and /opt/... (settings in /etc/opt/...).
include(GNUInstallDirs)
set(bindir "${CMAKE_INSTALL_FULL_BINDIR}")
set(board_conf "${CMAKE_INSTALL_FULL_SYSCONFDIR}/spelstak/board.conf")
set(examples "${CMAKE_INSTALL_FULL_DATADIR}/spelstak/examples")
if(IS_ABSOLUTE "${SPELSTAK_SYSTEMD_UNITDIR}")
  set(unitdir "${SPELSTAK_SYSTEMD_UNITDIR}")
else()
  set(unitdir "${CMAKE_INSTALL_PREFIX}/${SPELSTAK_SYSTEMD_UNITDIR}")
endif()

# The paths go into a shell script, a systemd command line and telnetd's
# command line, none of which can hold these characters as written.
foreach(path IN ITEMS "${bindir}" "${board_conf}" "${examples}")
  if(path MATCHES "[] \t\n'\"\\\\$%`;&|<>()*?[]")
    message(FATAL_ERROR "The install's paths cannot be written into the wrappers and units: ${path}")
  endif()
endforeach()

file(READ "${SPELSTAK_SOURCE_DIR}/examples/wrapper-lib.sh" library)
foreach(setting IN ITEMS "spelstak_bindir=${bindir}" "spelstak_board_conf=${board_conf}")
  string(REGEX MATCH "^[a-z_]+=" name "${setting}")
  string(FIND "${library}" "\n${name}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "examples/wrapper-lib.sh has no empty line ${name}")
  endif()
  string(REPLACE "\n${name}\n" "\n${setting}\n" library "${library}")
endforeach()
file(WRITE "${SPELSTAK_STAGING_DIR}/wrapper-lib.sh" "${library}")
file(INSTALL DESTINATION "${examples}" TYPE FILE FILES "${SPELSTAK_STAGING_DIR}/wrapper-lib.sh")

set(telnet_door "${examples}/telnet-door.sh")
configure_file("${SPELSTAK_SOURCE_DIR}/systemd/spelstak-telnet@.service.in"
               "${SPELSTAK_STAGING_DIR}/spelstak-telnet@.service" @ONLY)
file(INSTALL DESTINATION "${unitdir}" TYPE FILE
     FILES "${SPELSTAK_SOURCE_DIR}/systemd/spelstak-telnet.socket" "${SPELSTAK_STAGING_DIR}/spelstak-telnet@.service")
