# Tests of the positions of an order: the saving check, the window, and the commands of
# the order editor's tab with the database behind them.
quilvane_add_test_executable(orders_positions_tests
    ${CMAKE_CURRENT_LIST_DIR}/position_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_operations_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_commands_test.cpp
)
target_include_directories(orders_positions_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/db
                                                          ${CMAKE_SOURCE_DIR}/tests/app/mainwindow)
target_link_libraries(orders_positions_tests PRIVATE app orders)
