quilvane_add_test_executable(db_managedb_tests ${CMAKE_CURRENT_LIST_DIR}/tfmanagedb_test.cpp)
target_link_libraries(db_managedb_tests PRIVATE db)

quilvane_add_server_test_executable(db_managedb_server_tests
    ${CMAKE_CURRENT_LIST_DIR}/tfmanagedb_server_test.cpp)
target_link_libraries(db_managedb_server_tests PRIVATE db)
