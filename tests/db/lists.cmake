quilvane_add_test_executable(db_lists_tests
    ${CMAKE_CURRENT_LIST_DIR}/list_datasets_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookups_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_holders_test.cpp
)
target_link_libraries(db_lists_tests PRIVATE db)
