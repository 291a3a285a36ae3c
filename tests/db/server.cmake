# The test run's own Firebird server on 127.0.0.1:3050: started before the first test that
# requires the fixture fbserver and stopped after the last one, also when tests fail.
set(QUILVANE_FBSERVER_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/fbserver.sh)
set(QUILVANE_FBSERVER_STATE ${CMAKE_CURRENT_BINARY_DIR}/fbserver)

add_test(NAME fbserver_start COMMAND ${QUILVANE_FBSERVER_SCRIPT} start ${QUILVANE_FBSERVER_STATE})
add_test(NAME fbserver_stop COMMAND ${QUILVANE_FBSERVER_SCRIPT} stop ${QUILVANE_FBSERVER_STATE})
set_tests_properties(fbserver_start PROPERTIES
    FIXTURES_SETUP fbserver RESOURCE_LOCK fbserver TIMEOUT 60)
set_tests_properties(fbserver_stop PROPERTIES
    FIXTURES_CLEANUP fbserver RESOURCE_LOCK fbserver TIMEOUT 60)

quilvane_add_server_test_executable(db_server_tests
    server_connection_test.cpp
    workstations_test.cpp
    lost_connection_test.cpp
)
target_link_libraries(db_server_tests PRIVATE db)
# The lost-connection tests take the server away under their connections and bring it back.
target_compile_definitions(db_server_tests PRIVATE
    QUILVANE_FBSERVER_SCRIPT="${QUILVANE_FBSERVER_SCRIPT}"
    QUILVANE_FBSERVER_STATE="${QUILVANE_FBSERVER_STATE}")
