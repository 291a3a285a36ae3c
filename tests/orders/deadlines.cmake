# Tests of the deadlines and history of an order: their windows, the commands of the
# order editor's two tabs with the database behind them, and the main window's list of
# all deadlines.
quilvane_add_test_executable(orders_deadlines_tests
    ${CMAKE_CURRENT_LIST_DIR}/deadline_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadline_operations_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadline_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadline_list_test.cpp
)
target_include_directories(orders_deadlines_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/db
                                                          ${CMAKE_SOURCE_DIR}/tests/app/mainwindow)
target_link_libraries(orders_deadlines_tests PRIVATE app orders)
