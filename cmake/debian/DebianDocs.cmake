# Run by cpack on the staged install before it is packed: the manual pages
# compressed, the licence as Debian's copyright file (with the notices of the
# demo words' list), and a Debian changelog pointing to CHANGELOG.md.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/${CPACK_SPELSTAK_DOCDIR}")
  message(FATAL_ERROR "No staged install in ${root}")
endif()
set(doc "${root}/${CPACK_SPELSTAK_DOCDIR}")

file(GLOB pages "${root}/${CPACK_SPELSTAK_MANDIR}/man1/*.1")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()

file(READ "${CPACK_SPELSTAK_SOURCE_DIR}/LICENSE" licence)
file(WRITE "${doc}/copyright"
     "Spellstake\n\n${licence}\n"
     "The demo words (/usr/share/spelstak/SPELSTAK.dat) are taken from a word list whose notices are in\n"
     "/usr/share/spelstak/WORDS-LICENSE.txt.\n")

string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${doc}/changelog"
     "spelstak (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}: see /usr/share/doc/spelstak/CHANGELOG.md.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${date}\n")
execute_process(COMMAND gzip -9n "${doc}/changelog" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip ${doc}/changelog failed")
endif()
