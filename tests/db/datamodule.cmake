quilvane_add_test_executable(db_datamodule_tests
    displayhooks_test.cpp
    datamodule_connection_test.cpp
    datamodule_lists_test.cpp
    datamodule_rows_test.cpp
    datamodule_auxiliary_test.cpp
    datamodule_errors_test.cpp
)
target_link_libraries(db_datamodule_tests PRIVATE db)
