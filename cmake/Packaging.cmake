# cpack -G DEB: the Debian package spelstak_VERSION_ARCH.deb, made from the
# same build by its install rules into /usr (so the wrappers' settings file
# is /etc/spelstak/board.conf, which the package does not hold), stripped,
# with the shared libraries' packages found by dpkg-shlibdeps, and a
# post-install step that makes the system user spelstak and its data
# directory /var/lib/spelstak (both kept on removal).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spelstak)
set(CPACK_PACKAGE_VENDOR "the Spellstake authors")
set(CPACK_PACKAGE_CONTACT "the Spellstake authors <spelstak@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing gambling door for bulletin board systems")
# The lines under the summary (cpack gives each its leading blank).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Spellstake is a door game for bulletin board systems: the board starts it\n"
       "for one caller, who buys words, bets on them and guesses them letter by\n"
       "letter over a serial line, a pseudo-terminal or standard input and output,\n"
       "while the sysop watches on the local console.\n"
       ".\n"
       "It comes with spelstak-drop, which converts a board's DOOR.SYS, DOOR32.SYS,\n"
       "DORINFO1.DEF or CHAIN.TXT, spelstak-words for the words file,\n"
       "spelstak-players for the players and day files, spelstak-setup for a new\n"
       "data directory and its nodes, wrappers for\n"
       "Synchronet, Mystic, ENiGMA, WWIV, a serial line and a telnet door server\n"
       "(with its systemd units), and demo data.")
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries: adduser for the post-install step.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "inetutils-telnetd")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/postinst
                                       ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# Debian's forms of the docs, made in the staged tree before it is packed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/DebianDocs.cmake)
set(CPACK_SPELSTAK_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_SPELSTAK_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_SPELSTAK_MANDIR ${CMAKE_INSTALL_MANDIR})
include(CPack)
