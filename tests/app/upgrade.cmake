quilvane_add_test_executable(app_upgrade_tests
    ${CMAKE_CURRENT_LIST_DIR}/databaseupgrade_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/upgrade_to_104_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/declared_structure_test.cpp
)
# The data module fixture of the database tests: a module connected to a fresh database
# with its error reports recorded.
target_include_directories(app_upgrade_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db)
target_link_libraries(app_upgrade_tests PRIVATE app)
