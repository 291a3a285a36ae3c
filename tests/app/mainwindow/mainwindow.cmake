quilvane_add_test_executable(app_mainwindow_tests
    ${CMAKE_CURRENT_LIST_DIR}/startup_sequence_test.cpp
)
target_include_directories(app_mainwindow_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/db)
target_link_libraries(app_mainwindow_tests PRIVATE app)
