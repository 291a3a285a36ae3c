quilvane_add_test_executable(app_mainwindow_tests
    ${CMAKE_CURRENT_LIST_DIR}/startup_sequence_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/first_paint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_switching_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rights_applied_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_lifecycle_test.cpp
)
target_include_directories(app_mainwindow_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/db)
target_link_libraries(app_mainwindow_tests PRIVATE app)
