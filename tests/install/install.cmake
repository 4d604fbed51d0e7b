# The README's install lines on a fresh clone, then the Debian package made
# in that clone's Release build (a fixture: the package test runs after the
# install test, and the clone is removed when both are done).
set(readme_work ${CMAKE_BINARY_DIR}/readme-install)
add_test(NAME Install.ReadmeLines
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/readme_install_test.sh ${CMAKE_SOURCE_DIR} ${readme_work}
                 ${SPELSTAK_EXECUTABLES})
add_test(NAME Install.DebianPackage
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${readme_work}/clone/build ${SPELSTAK_EXECUTABLES})
add_test(NAME Install.RemoveClone COMMAND ${CMAKE_COMMAND} -E rm -rf ${readme_work})
set_tests_properties(Install.ReadmeLines PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 FIXTURES_SETUP readme_clone)
set_tests_properties(Install.DebianPackage PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 FIXTURES_REQUIRED readme_clone)
set_tests_properties(Install.RemoveClone PROPERTIES TIMEOUT 60 FIXTURES_CLEANUP readme_clone)
