# The schema, the creation script and the creation of a database.
quilvane_add_test_executable(db_schema_tests
    ${CMAKE_CURRENT_LIST_DIR}/schema_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/creationscript_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/databasecreator_test.cpp
)
target_link_libraries(db_schema_tests PRIVATE db)
